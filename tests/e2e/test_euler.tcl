# Euler deconvolution on the example profiles, as a user runs it: start-up
# from the example command file, the DEPTH menu's Euler button, the profile
# menu, the Euler dialog; the solutions appear on the canvas and in
# quarne.tmp, one 136-character record each.
source [file join [file dirname [info script]] driver.tcl]

e2e::start_example

# The Euler symbols on the canvas: single letters in the magnetic colour.
proc symbols {} {
    e2e::send {
        set r {}
        foreach i [.f.c find all] {
            if {[.f.c type $i] ne "text"} continue
            set t [.f.c itemcget $i -text]
            if {[string length $t] == 1 && [string first $t cosp] >= 0
                    && [.f.c itemcget $i -fill] eq "DarkOrange1"} {
                lappend r $t
            }
        }
        return $r
    }
}

# Euler on the magnetic profile, up to its dialog.
proc euler_dialog {} {
    e2e::invoke .f.bf4.b402
    e2e::wait_window .f.bf6
    e2e::invoke .f.bf6.b601
    e2e::wait_until {string match .dialog* [grab current .]}
}

# A whole run with the dialog's answers {number value ...}.
proc euler {values} {
    euler_dialog
    e2e::expect "Euler Solutions" [e2e::answer_dialog $values] "dialog"
    e2e::wait_until {winfo ismapped .f.bf4}
}

proc records {} {
    split [string trimright [e2e::workfile quarne.tmp] \n] \n
}

e2e::test "the example starts from its command file" {
    e2e::expect 1 [e2e::startup command quarne.prm] "start-up dialog"
    e2e::wait_until {expr {[llength [.f.c find all]] > 0}}
    e2e::invoke .f.bf1.b102
    e2e::wait_window .f.bf3
    e2e::invoke .f.bf3.b301
    e2e::wait_window .f.bf4
}

e2e::test "Euler with a specified dimension draws solutions and writes quarne.tmp" {
    e2e::expect 0 [e2e::workfile_exists quarne.tmp] "before the run"
    euler {1 3 2 2.0 3 15 4 5.0}
    set recs [records]
    set syms [symbols]
    if {[llength $recs] == 0} { e2e::fail "no solutions" }
    e2e::expect [llength $recs] [llength $syms] "one symbol per record"
    foreach r $recs {
        e2e::expect 136 [string length $r] "record length"
        e2e::expect "   euler     mag" [string range $r 112 127] "tags"
        e2e::expect "   18" [string range $r 107 111] "index"
        e2e::expect "  2.00" [string range $r 101 106] "dimension"
        e2e::expect "    line" [string range $r 128 135] "model"
        # Easting and northing along the example's coordinate table, which
        # runs 500 m east and 866 m north per km of profile; single precision
        # at 6.7e6 m and the distance's three decimals allow 1.5 m.
        set x [string trim [string range $r 0 11]]
        set y [string trim [string range $r 12 23]]
        set d [string trim [string range $r 24 35]]
        if {abs($x - (431250.0 + 500.0 * $d)) > 1.5} { e2e::fail "easting $x at $d" }
        if {abs($y - (6712400.0 + 866.0 * $d)) > 1.5} { e2e::fail "northing $y at $d" }
    }
    e2e::expect o [lsort -unique $syms] "symbols"
}

e2e::test "a run with the dimension solved replaces the records" {
    set before [records]
    euler {1 4 2 1.0 3 21 4 5.0}
    set recs [records]
    if {[llength $recs] == 0} { e2e::fail "no solutions" }
    if {$recs eq $before} { e2e::fail "quarne.tmp was not replaced" }
    foreach r $recs {
        e2e::expect 136 [string length $r] "record length"
        set si [string trim [string range $r 101 106]]
        if {$si < 0.0 || $si > 3.0} { e2e::fail "solved dimension $si" }
    }
}

e2e::test "the next dialog opens with the last run's values and Cancel keeps quarne.tmp" {
    set before [records]
    euler_dialog
    set w [e2e::send {grab current .}]
    e2e::expect 4 [e2e::send {set ::gvResult1}] "unknowns"
    e2e::expect 21 [e2e::send {set ::gvResult3}] "window"
    e2e::expect 5.000000 [e2e::send {set ::gvResult4}] "tolerance"
    # The dimension solved last, not the one entered.
    set dim [e2e::send {set ::gvResult2}]
    if {$dim < 0.0 || $dim > 3.0 || $dim == 1.0} { e2e::fail "dimension $dim" }
    e2e::invoke $w.controls.cancel
    e2e::wait_until [list expr "!\[winfo exists $w\]"]
    e2e::wait_until {winfo ismapped .f.bf4}
    e2e::expect $before [records] "quarne.tmp"
}

e2e::finish
