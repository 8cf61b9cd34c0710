# Multiple-source Werner deconvolution on the example profiles, as a user
# runs it: the DEPTH menu's MSW button, the profile menu, the MSW dialog;
# cluster labels appear on the canvas and one record per cluster in
# quarne.tmp, and Save stores them in quarne.dep under the run's index.
source [file join [file dirname [info script]] driver.tcl]

e2e::start_example

# The cluster labels the last run drew: one-character texts among the items
# created after item $after and before the section's axes are drawn again
# (the first line not in the run's colour).
proc labels {after colour} {
    e2e::send [list apply {{after colour} {
        set r {}
        foreach i [.f.c find all] {
            if {$i <= $after} continue
            set type [.f.c type $i]
            if {$type eq "line" && [.f.c itemcget $i -fill] ne $colour} break
            if {$type eq "text" && [string length [.f.c itemcget $i -text]] == 1} {
                lappend r [.f.c itemcget $i -text]
            }
        }
        return $r
    }} $after $colour]
}

e2e::test "the example starts from its command file" {
    e2e::expect 1 [e2e::startup command quarne.prm] "start-up dialog"
    e2e::wait_until {expr {[llength [.f.c find all]] > 0}}
    e2e::invoke .f.bf1.b102
    e2e::wait_window .f.bf3
    e2e::invoke .f.bf3.b301
    e2e::wait_window .f.bf4
}

e2e::test "MSW on the magnetic profile finds the dyke and writes one record per cluster" {
    set last [lindex [e2e::send {.f.c find all}] end]
    e2e::invoke .f.bf4.b401
    e2e::wait_window .f.bf6
    e2e::invoke .f.bf6.b601
    # Window 21, radius 5 %, clusters of 3 or more, 2 sources, sheets.
    e2e::expect "Multi-Source Werner Solutions" \
        [e2e::answer_dialog {1 0 2 5.0 3 3 4 2 6 1 7 0}] "dialog"
    e2e::wait_until {winfo ismapped .f.bf4}
    e2e::expect "Quarne" [string trimright [e2e::send {wm title .}]] "title"
    set recs [e2e::filelines quarne.tmp]
    if {[llength $recs] == 0} { e2e::fail "no clusters" }
    set labels [labels $last DarkOrange1]
    e2e::expect [llength $recs] [llength $labels] "one label per record"
    set dyke 0
    foreach r $recs l $labels {
        e2e::expect 136 [string length $r] "record length"
        e2e::expect "     msw     mag   sheet" [string range $r 112 135] "tags"
        e2e::expect "  400" [string range $r 107 111] "index: the pen"
        e2e::expect "  1.00" [string range $r 101 106] "sheet runs"
        set n [expr {int([string trim [string range $r 56 65]])}]
        if {$n < 3} { e2e::fail "a cluster of $n" }
        set k [expr {$n > 35 ? 35 : $n}]
        e2e::expect [expr {$k <= 9 ? $k : [format %c [expr {55 + $k}]]}] $l "label of $n"
        set d [string trim [string range $r 24 35]]
        set z [expr {-[string trim [string range $r 36 45]]}]
        # The dyke: top 0.6 km below datum at 15 km, 0.75 below the sensor.
        if {abs($d - 15.0) < 0.375 && abs($z - 0.6) < 0.075} { incr dyke }
    }
    if {!$dyke} { e2e::fail "no cluster at the dyke" }
}

e2e::test "Save stores the run in quarne.dep under index 1 and logs its description" {
    set run [e2e::filelines quarne.tmp]
    e2e::invoke .f.bf4.b408
    e2e::settle
    set dep [e2e::filelines quarne.dep]
    e2e::expect [expr {1 + [llength $run]}] [llength $dep] "lines of quarne.dep"
    set k 1
    foreach r $run {
        e2e::expect [string replace $r 107 111 [format %5d 1]] [lindex $dep $k] "record $k"
        incr k
    }
    set log [e2e::filelines quarne.log]
    e2e::expect "index =    1" [lindex $log 0]
    e2e::expect "  multi-source werner depths - observed magnetics" [string trimright [lindex $log 1]]
    e2e::expect "  window  =  21  radius =   5.0%   minimum# =   3  #sources =   2" \
        [string trimright [lindex $log 2]]
}

e2e::test "a refused dialog value names its field, the dialog asks again, Cancel keeps quarne.tmp" {
    set before [e2e::filelines quarne.tmp]
    e2e::invoke .f.bf4.b401
    e2e::wait_window .f.bf6
    e2e::invoke .f.bf6.b601
    e2e::answer_dialog {2 -3}
    e2e::expect "Clustering radius as a percent of depth must be a number from 0 to 999.9." \
        [e2e::answer_box OK]
    e2e::wait_until {string match .dialog* [grab current .]}
    e2e::expect 5.000000 [e2e::send {set ::gvResult2}] "the radius as it was"
    set w [e2e::send {grab current .}]
    e2e::invoke $w.controls.cancel
    e2e::wait_until {winfo ismapped .f.bf4}
    e2e::expect $before [e2e::filelines quarne.tmp] "quarne.tmp"
}

e2e::finish
