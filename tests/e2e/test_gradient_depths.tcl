# Extended Euler and the analytic signal on the example profiles, as a user
# runs them: the DEPTH menu's ExtEul and Ansig buttons, the profile menu,
# each method's dialog; their letters, dip lines and curves appear on the
# canvas, their records in quarne.tmp, and Save stores each run in
# quarne.dep under its index.
source [file join [file dirname [info script]] driver.tcl]

e2e::start_example
e2e::startup {1 quarne.prm}
e2e::send {pack forget .f.bf1; pack .f.bf4 -side left -fill y}

# Single-letter texts on the canvas in the given colour.
proc letters {fill} {
    e2e::send [list apply {{fill} {
        set r {}
        foreach i [.f.c find all] {
            if {[.f.c type $i] eq "text" && [.f.c itemcget $i -fill] eq $fill
                    && [string length [.f.c itemcget $i -text]] == 1} {
                lappend r [.f.c itemcget $i -text]
            }
        }
        return $r
    }} $fill]
}

# Line items in a colour: {solid dashed}.
proc lines {fill} {
    e2e::send [list apply {{fill} {
        set solid 0; set dashed 0
        foreach i [.f.c find all] {
            if {[.f.c type $i] ne "line" || [.f.c itemcget $i -fill] ne $fill} continue
            if {[.f.c itemcget $i -dash] eq ""} { incr solid } else { incr dashed }
        }
        list $solid $dashed
    }} $fill]
}

# Every coordinate of every canvas item is a finite number.
proc finite_canvas {} {
    e2e::send {
        set bad {}
        foreach i [.f.c find all] {
            foreach c [.f.c coords $i] {
                if {![string is double -strict $c] || [string match -nocase *n* $c]} {
                    lappend bad $i
                }
            }
        }
        set bad
    }
}

# A depth button on the magnetic profile through its dialog; returns the
# dialog's title once the run is over.
proc run {button values} {
    e2e::send {.f.c delete all}
    e2e::invoke $button
    e2e::wait_window .f.bf6
    e2e::invoke .f.bf6.b601
    set title [e2e::answer_dialog $values]
    e2e::settle 30
    return $title
}

proc save {} {
    e2e::invoke .f.bf4.b408
    e2e::settle
}

# The records of save n in quarne.dep.
proc saved {n} {
    set r {}
    foreach l [lrange [e2e::filelines quarne.dep] 1 end] {
        if {[string trim [string range $l 107 111]] == $n} { lappend r $l }
    }
    return $r
}

e2e::test "ExtEul, both run types with individual solutions, then Save" {
    # both, window 15, error 20 %, radius 1 km, clusters of 1, individual yes
    e2e::expect "Extended Euler Solutions" [run .f.bf4.b411 {1 2 2 15 3 20.0 4 1.0 5 1 6 1}]
    set recs [e2e::filelines quarne.tmp]
    if {[llength $recs] < 2} { e2e::fail "too few records: $recs" }
    set sheets [letters DarkOrange1]
    set contacts [letters red]
    e2e::expect [llength $recs] [expr {[llength $sheets] + [llength $contacts]}] "a letter per record"
    e2e::expect S [lsort -unique $sheets] "sheet letters"
    e2e::expect C [lsort -unique $contacts] "contact letters"
    # Dip lines: one a letter, solid, in the run's colour.
    e2e::expect [list [llength $sheets] 0] [lines DarkOrange1] "sheet dip lines"
    e2e::expect [list [llength $contacts] 0] [lines red] "contact dip lines"
    set diamonds [e2e::send {llength [lmap i [.f.c find all] {expr {[.f.c type $i] eq "polygon" && [.f.c itemcget $i -outline] eq "DarkGray" ? $i : [continue]}}]}]
    if {$diamonds < [llength $recs]} { e2e::fail "$diamonds individual solutions for [llength $recs] clusters" }
    set order {}
    foreach r $recs {
        e2e::expect 136 [string length $r] "record length"
        e2e::expect "  exteul     mag" [string range $r 112 127] "tags"
        lappend order [string trim [string range $r 107 111]]
    }
    e2e::expect [lsort -integer $order] $order "sheet-type records (400) before contact-type ones (1200)"
    e2e::expect {400 1200} [lsort -unique -integer $order] "both runs"
    e2e::expect 0 [e2e::workfile_exists cluster.tmp] "cluster.tmp removed"
    e2e::expect {} [finite_canvas] "canvas coordinates"
    save
    set expected {}
    foreach r $recs { lappend expected [string replace $r 107 111 [format %5d 1]] }
    e2e::expect $expected [saved 1] "quarne.dep under index 1"
}

e2e::test "Ansig with curves on the first run: empty window field, then Save" {
    # curves yes, both, the window field as the dialog shows it (empty)
    e2e::expect "Analytic Signal Solutions" [run .f.bf4.b403 {1 3 3 2}]
    set recs [e2e::filelines quarne.tmp]
    if {[llength $recs] < 2} { e2e::fail "too few records: $recs" }
    foreach r $recs {
        e2e::expect 136 [string length $r] "record length"
        e2e::expect "   ansig     mag" [string range $r 112 127] "tags"
    }
    set sheets [letters DarkOrange1]
    set contacts [letters red]
    e2e::expect [llength $recs] [expr {[llength $sheets] + [llength $contacts]}] "a letter per record"
    # The two amplitude curves, dashed, one segment per sample interval.
    set n [expr {[llength [e2e::filelines magnetic.mag]] - 1}]
    lassign [lines DarkOrange1] solid1 dashed1
    lassign [lines red] solid2 dashed2
    e2e::expect [expr {$n - 1}] $dashed1 "curve of the profile's amplitude"
    e2e::expect [expr {$n - 1}] $dashed2 "curve of the derivative's amplitude"
    e2e::expect [llength $sheets] $solid1 "sheet dip lines"
    e2e::expect [llength $contacts] $solid2 "contact dip lines"
    e2e::expect {} [finite_canvas] "canvas coordinates"
    save
    set expected {}
    foreach r $recs { lappend expected [string replace $r 107 111 [format %5d 2]] }
    e2e::expect $expected [saved 2] "quarne.dep under index 2"
    # The log: each ExtEul run's values, then each Save's index and lines.
    set log [e2e::filelines quarne.log]
    e2e::expect 8 [llength $log] "lines of quarne.log"
    # (si, pen, window, radius, minimum, individual, inclination,
    # declination, samples, then the first value, distance, altitude and
    # table entry), as gfortran writes them list-directed.
    set tail "   65.0000000       5.00000000             301  -1.49800003       0.00000000     -0.150000006       0.00000000       431250.000       6712400.00    "
    e2e::expect "   1.00000000             400          15   1.00000000               1           1$tail" [lindex $log 0] "sheet-type run"
    e2e::expect "   0.00000000            1200          15   1.00000000               1           1$tail" [lindex $log 1] "contact-type run"
    e2e::expect {index =    1} [lindex $log 2]
    e2e::expect "  extended euler depths - observed magnetics" [string trimright [lindex $log 3]]
    e2e::expect "  window  =  15" [string trimright [lindex $log 4]] "ExtEul's window"
    e2e::expect {index =    2} [lindex $log 5]
    e2e::expect "  analytic signal depths - observed magnetics" [string trimright [lindex $log 6]]
    e2e::expect "  window  =   3" [string trimright [lindex $log 7]] "first run: window 3"
}

e2e::finish
