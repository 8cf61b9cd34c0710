# Itgrav on the example's gravity profile as a user runs it: the profile
# menu's Grav, the dialog, the interface drawn in the section as "#" and "."
# in the chosen colour and written to quarne.tmp, which Save copies into
# quarne.dep; a ridge whose reference plane lies above the stations is
# refused in a message box and on the console, leaving the last result.
source [file join [file dirname [info script]] driver.tcl]

e2e::start_example

# Texts of one colour on the canvas.
proc symbols {colour} {
    e2e::send [list apply {{colour} {
        set r {}
        foreach i [.f.c find all] {
            if {[.f.c type $i] eq "text" && [.f.c itemcget $i -fill] eq $colour} {
                lappend r [.f.c itemcget $i -text]
            }
        }
        return $r
    }} $colour]
}

# Itgrav on the gravity profile with the dialog's answers.
proc itgrav {values} {
    e2e::invoke .f.bf3.b304
    e2e::wait_window .f.bf6
    e2e::invoke .f.bf6.b602
    e2e::expect "Iterative Gravity Inversion" [e2e::answer_dialog $values] "dialog"
}

e2e::test "the example starts from its command file" {
    e2e::expect 1 [e2e::startup {1 quarne.prm}]
}

e2e::test "a basin under the light cylinder: its interface in the section and in quarne.tmp" {
    # Density contrast -0.2 below a plane 1 km down, 5 iterations, red.
    itgrav {1 5 2 .01 3 -0.2 4 1.0 5 b 6 0 7 12}
    e2e::wait_until {expr {[winfo ismapped .f.bf3]}}
    set marks [symbols red]
    set lines [split [string trimright [e2e::workfile quarne.tmp] \n] \n]
    e2e::expect 201 [llength $lines] "one point per sample"
    foreach l $lines {
        if {[string length $l] != 24 || [llength $l] != 2} { e2e::fail "point \"$l\"" }
    }
    # Only the samples with gravity of the contrast's sign have a symbol.
    if {[llength $marks] == 0 || [llength $marks] >= 201} { e2e::fail "[llength $marks] symbols" }
    e2e::expect [list #] [lsort -unique $marks] "fitted within a milligal"
    # Deepest under the light cylinder at 23 km.
    set deepest {0 0}
    foreach l $lines { if {[lindex $l 1] > [lindex $deepest 1]} { set deepest $l } }
    if {abs([lindex $deepest 0] - 23.0) > 1.0} { e2e::fail "deepest point at $deepest" }
    set ::points [e2e::workfile quarne.tmp]
}

e2e::test "Save copies the interface into quarne.dep" {
    e2e::invoke .f.bf4.b408
    e2e::send {update idletasks}
    set dep [split [string trimright [e2e::workfile quarne.dep] \n] \n]
    e2e::expect 202 [llength $dep] "header and points"
    e2e::expect [string range [lindex [split $::points \n] 0] 0 23] [string range [lindex $dep 1] 0 23]
}

e2e::test "a ridge above the stations is refused in a box and on the console" {
    e2e::invoke .f.bf1.b106
    itgrav {1 5 2 .01 3 0.3 4 -1.0 5 r 6 0 7 9}
    e2e::expect "fatal error, rho and g must have same algebraic sign." [e2e::answer_box OK]
    e2e::expect {} [symbols blue] "nothing drawn"
    e2e::expect $::points [e2e::workfile quarne.tmp] "the last result stays"
    if {![string match "* fatal error, rho and g must have same algebraic sign.\n*" [e2e::stdout]]} {
        e2e::fail "console: [e2e::stdout]"
    }
}

e2e::test "iterations 0 are refused and asked again; Cancel keeps the last values" {
    itgrav {1 0 2 .01 3 -0.2 4 1.0 5 b 6 0 7 12}
    e2e::expect "Iterations must be a number from 1 to 9999." [e2e::answer_box OK]
    # The dialog again, with the contrast and depth of the last accepted run.
    e2e::wait_until {string match .dialog* [grab current .]}
    e2e::expect {0.300000 -1.000000} [e2e::send {list $gvResult3 $gvResult4}]
    e2e::decline
    e2e::wait_until {expr {[grab current .] eq ""}}
    e2e::expect $::points [e2e::workfile quarne.tmp]
}

e2e::finish
