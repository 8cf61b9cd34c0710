# The Hgrad and Locwav buttons on the example profiles, as a user runs them:
# each through its dialog with its curves, then Save. The solutions appear on
# the canvas and in quarne.tmp, and each Save stores the run's records in
# quarne.dep under the next index.
source [file join [file dirname [info script]] driver.tcl]

e2e::start_example

# Text items of the canvas: {text colour} pairs.
proc texts {} {
    e2e::send {
        set r {}
        foreach i [.f.c find all] {
            if {[.f.c type $i] eq "text"} {
                lappend r [list [.f.c itemcget $i -text] [.f.c itemcget $i -fill]]
            }
        }
        return $r
    }
}

# Dashed line items drawn in one colour.
proc dashed {colour} {
    e2e::send [list apply {{c} {
        set k 0
        foreach i [.f.c find all] {
            if {[.f.c type $i] eq "line" && [.f.c itemcget $i -fill] eq $c
                    && [.f.c itemcget $i -dash] ne ""} { incr k }
        }
        return $k
    }} $colour]
}

# No coordinate of any item is not a number.
proc finite_canvas {} {
    e2e::send {
        foreach i [.f.c find all] {
            foreach v [.f.c coords $i] {
                if {![string is double -strict $v] || [string match -nocase *n* $v]} { return 0 }
            }
        }
        return 1
    }
}

# A depth button through the profile menu and its dialog; the dialog's
# title is returned once the run is over.
proc depthrun {button profile values} {
    e2e::send {.f.c delete all}
    e2e::invoke .f.bf4.$button
    e2e::wait_window .f.bf6
    e2e::post [list .f.bf6.$profile invoke]
    set title [e2e::answer_dialog $values]
    e2e::wait_until {winfo ismapped .f.bf4} 30
    return $title
}

proc save {} {
    e2e::invoke .f.bf4.b408
    e2e::settle
}

# The records of the last run stored under index k at the end of quarne.dep.
proc saved_as {run k} {
    set dep [e2e::filelines quarne.dep]
    set tail [lrange $dep end-[expr {[llength $run] - 1}] end]
    set differ 0
    foreach record $run stored $tail {
        if {$stored ne [string replace $record 107 111 [format %5d $k]]} { incr differ }
    }
    e2e::expect 0 $differ "records of save $k that are not the run's"
}

proc check_records {recs tags} {
    if {[llength $recs] == 0} { e2e::fail "no solutions" }
    foreach r $recs {
        e2e::expect 136 [string length $r] "record length"
        e2e::expect $tags [string range $r 112 127] "tags"
        if {[string match -nocase *nan* $r] || [string match -nocase *inf* $r]} {
            e2e::fail "record $r"
        }
    }
}

e2e::test "the example starts from its command file; RedPol of the magnetics" {
    e2e::expect 1 [e2e::startup command quarne.prm] "start-up dialog"
    e2e::wait_until {expr {[llength [.f.c find all]] > 0}}
    e2e::invoke .f.bf1.b101
    e2e::wait_window .f.bf2
    e2e::invoke .f.bf2.b202
    e2e::wait_until {expr {[grab current .] eq ""}} 20
    e2e::send {pack forget .f.bf2; pack .f.bf4 -side left -fill y}
}

e2e::test "Hgrad refuses the magnetics seen at 65 degrees" {
    e2e::invoke .f.bf4.b404
    e2e::wait_window .f.bf6
    e2e::post {.f.bf6.b601 invoke}
    e2e::expect "Horizontal Gradient Solutions" [e2e::answer_dialog {1 4 2 3}]
    e2e::expect "horizontal gradient method requires RTP mag or (pseudo)gravity" \
        [e2e::answer_box OK]
    e2e::wait_until {winfo ismapped .f.bf4}
    e2e::expect "" [e2e::workfile quarne.tmp] "nothing written"
}

e2e::test "Hgrad on RedPol: curve, contacts, records; Save stores them as run 1" {
    e2e::expect "Horizontal Gradient Solutions" [depthrun b404 b603 {1 3 2 5}]
    set recs [e2e::filelines quarne.tmp]
    check_records $recs "   hgrad  rtpmag"
    set c 0
    foreach t [texts] { if {$t eq {C DeepPink}} { incr c } }
    e2e::expect [llength $recs] $c "one C per record"
    if {[dashed DeepPink] < 100} { e2e::fail "no gradient curve" }
    e2e::expect 1 [finite_canvas] "canvas coordinates"
    foreach r $recs {
        e2e::expect " contact" [string range $r 128 135] "model"
        e2e::expect "   39" [string range $r 107 111] "index"
    }
    save
    saved_as $recs 1
}

e2e::test "Hgrad on gravity: sheet edges as run 2" {
    e2e::expect "Horizontal Gradient Solutions" [depthrun b404 b602 {1 3 2 5}]
    set recs [e2e::filelines quarne.tmp]
    check_records $recs "   hgrad    grav"
    set s 0
    foreach t [texts] { if {$t eq {S DeepSkyBlue}} { incr s } }
    e2e::expect [llength $recs] $s "one S per record"
    if {[dashed DeepSkyBlue] < 100} { e2e::fail "no gradient curve" }
    save
    saved_as $recs 2
}

e2e::test "Locwav on the magnetics with both curves: labels, records, run 3" {
    e2e::expect "Local Wavenumber Solutions" [depthrun b405 b601 {1 3 2 3 3 5}]
    set recs [e2e::filelines quarne.tmp]
    check_records $recs "  locwav     mag"
    # A two-character index label for each solution (the axes' numbers
    # may look alike, so at least one for each position).
    set labels 0
    foreach t [texts] {
        if {[regexp {^(\d\d|-\d)$} [lindex $t 0]]} { incr labels }
    }
    set positions {}
    foreach r $recs { lappend positions [string range $r 24 35] }
    set positions [lsort -unique $positions]
    if {$labels < [llength $positions]} { e2e::fail "$labels labels for [llength $positions] solutions" }
    # The wavenumber curve in the profile window and the depth curve in the
    # section, both dashed in the profile's colour.
    if {[dashed DarkOrange1] < 400} { e2e::fail "curves: [dashed DarkOrange1] segments" }
    e2e::expect 1 [finite_canvas] "canvas coordinates"
    foreach r $recs {
        e2e::expect "   44" [string range $r 107 111] "index"
        set si [string trim [string range $r 101 106]]
        if {$si < 0.0 || $si > 3.0} { e2e::fail "index $si" }
    }
    save
    saved_as $recs 3
    set log [e2e::filelines quarne.log]
    e2e::expect {index =    3} [lindex $log end-2]
    e2e::expect "  local wavenumber depths - observed magnetics" [string trimright [lindex $log end-1]]
    e2e::expect "  window  =   5" [string trimright [lindex $log end]]
    e2e::expect "  horizontal gradient depths - RTP magnetics" [string trimright [lindex $log 1]]
}

e2e::finish
