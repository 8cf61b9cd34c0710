# Werner deconvolution on the example profiles, as a user runs it: the DEPTH
# menu's Werner button, the profile menu, the Werner dialog; the clusters
# appear on the canvas and in quarne.tmp, and Save stores them in quarne.dep
# under the run's index.
source [file join [file dirname [info script]] driver.tcl]

e2e::start_example
e2e::startup {1 quarne.prm}
e2e::send {pack forget .f.bf1; pack .f.bf4 -side left -fill y}

# The one-character texts of a colour on the canvas.
proc characters {colour} {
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

# A Werner run on the profile button b (601 Mag, 602 Grav) with the dialog's
# answers {number value ...}.
proc werner {b values} {
    e2e::invoke .f.bf4.b407
    e2e::wait_window .f.bf6
    e2e::post [list .f.bf6.$b invoke]
    e2e::expect "Werner Solutions" [e2e::answer_dialog $values] "dialog"
    e2e::settle 30
}

e2e::test "Werner on the magnetics draws its clusters and writes their records" {
    werner b601 {1 2 2 5.0 3 1}
    set recs [e2e::filelines quarne.tmp]
    if {[llength $recs] == 0} { e2e::fail "no clusters" }
    set marks [characters DarkOrange1]
    e2e::expect [llength $recs] [llength $marks] "one character per record"
    if {[llength [characters DarkGray]] <= [llength $recs]} { e2e::fail "the single candidates are not drawn" }
    set sheets 0
    set dyke 0
    foreach r $recs {
        e2e::expect 136 [string length $r] "record length"
        e2e::expect "   90.00   90.00   0.000000" [string range $r 74 100] "dips, property"
        e2e::expect "  werner     mag" [string range $r 112 127] "tags"
        e2e::expect "  400" [string range $r 107 111] "index"
        set target [string range $r 128 135]
        set si [string range $r 101 106]
        switch -- $target {
            "   sheet" { e2e::expect "  1.00" $si "sheet index"; incr sheets }
            " contact" { e2e::expect "  0.00" $si "contact index" }
            default { e2e::fail "model tag $target" }
        }
        # Easting and northing along the example's coordinate table.
        set x [string trim [string range $r 0 11]]
        set y [string trim [string range $r 12 23]]
        set d [string trim [string range $r 24 35]]
        if {abs($x - (431250.0 + 500.0 * $d)) > 1.0} { e2e::fail "easting $x at $d" }
        if {abs($y - (6712400.0 + 866.0 * $d)) > 1.0} { e2e::fail "northing $y at $d" }
        # The dyke of the example: at 15 km, its top 0.6 km deep.
        set z [expr {-[string range $r 36 45]}]
        if {$target eq "   sheet" && abs($d - 15.0) < 0.3 && abs($z - 0.6) < 0.06} { incr dyke }
    }
    if {$sheets == 0} { e2e::fail "no sheet cluster" }
    if {$dyke == 0} { e2e::fail "no sheet cluster on the dyke" }
    e2e::expect [lsort -unique $marks] [lsort -unique [list - *]] "characters"
}

e2e::test "Save stores the run's records under index 1 and logs its lines" {
    set run [e2e::filelines quarne.tmp]
    e2e::invoke .f.bf4.b408
    e2e::settle
    e2e::expect {} [e2e::post_errors]
    set dep [e2e::filelines quarne.dep]
    e2e::expect [expr {1 + [llength $run]}] [llength $dep] "lines of quarne.dep"
    set differ 0
    foreach record $run line [lrange $dep 1 end] {
        if {$line ne [string replace $record 107 111 "    1"]} { incr differ }
    }
    e2e::expect 0 $differ "records not the run's with index 1"
    set log [e2e::filelines quarne.log]
    e2e::expect "index =    1" [lindex $log 0]
    e2e::expect "  werner depths - observed magnetics" [string trimright [lindex $log 1]]
    e2e::expect "  interference degree  =   2  clustering radius =   5.0" \
        [string trimright [lindex $log 2]]
}

e2e::test "a radius out of range is refused and the records stay" {
    set before [e2e::filelines quarne.tmp]
    e2e::invoke .f.bf4.b407
    e2e::wait_window .f.bf6
    e2e::post {.f.bf6.b602 invoke}
    e2e::expect "Werner Solutions" [e2e::answer_dialog {1 9 2 5000 3 0}] "dialog"
    e2e::expect "Clustering radius as a percent of depth must be a number from -99.9 to 999.9." \
        [e2e::answer_box OK]
    # The dialog opens again with the values it had; Cancel ends the run.
    e2e::wait_until {string match .dialog* [grab current .]}
    e2e::expect 5.000000 [e2e::send {set ::gvResult2}] "radius"
    set w [e2e::send {grab current .}]
    e2e::invoke $w.controls.cancel
    e2e::wait_until {winfo ismapped .f.bf4}
    e2e::expect $before [e2e::filelines quarne.tmp] "quarne.tmp"
}

e2e::test "Werner on the gravity: degree 9 runs as 5, contacts have index -1" {
    set gray [llength [characters DarkGray]]
    set blue [llength [characters DeepSkyBlue]]
    werner b602 {1 9 2 5.0 3 0}
    set recs [e2e::filelines quarne.tmp]
    if {[llength $recs] == 0} { e2e::fail "no clusters" }
    e2e::expect $gray [llength [characters DarkGray]] "no single candidates drawn"
    e2e::expect [expr {$blue + [llength $recs]}] [llength [characters DeepSkyBlue]] \
        "one character per record"
    foreach r $recs {
        e2e::expect "  werner    grav" [string range $r 112 127] "tags"
        e2e::expect "  300" [string range $r 107 111] "index"
        set target [string range $r 128 135]
        set si [string range $r 101 106]
        if {($target eq " contact" && $si ne " -1.00") || ($target eq "   sheet" && $si ne "  0.00")} {
            e2e::fail "structural index {$si} of $target"
        }
    }
    e2e::invoke .f.bf4.b407
    e2e::wait_window .f.bf6
    e2e::post {.f.bf6.b602 invoke}
    e2e::wait_until {string match .dialog* [grab current .]}
    e2e::expect 5 [e2e::send {set ::gvResult1}] "degree"
    set w [e2e::send {grab current .}]
    e2e::invoke $w.controls.cancel
    e2e::wait_until [list expr "!\[winfo exists $w\]"]
}

e2e::finish
