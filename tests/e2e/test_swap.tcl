# Swap on the example as a user presses it: Calc, then Swap pressed twice
# puts the calculated profiles in the observed places, where they are drawn
# and analysed as observed; two more presses restore the originals; a Calc
# in between overwrites what a swap would restore. Finally RedPol on the
# swapped (calculated, noise-free) magnetic profile against the reduction of
# that profile computed here.
source [file join [file dirname [info script]] driver.tcl]
source [file join [file dirname [info script]] reduction.tcl]

e2e::start_example quarne.prm magnetic.mag gravity.grv example.mod

# The observed magnetic curve as the canvas shows it after a Clear: the
# coordinates of the DarkOrange1 lines.
proc observed {} {
    e2e::invoke .f.bf1.b106
    e2e::send {update idletasks}
    e2e::send {
        set r {}
        foreach i [.f.c find all] {
            if {[.f.c type $i] eq "line" && [.f.c itemcget $i -fill] eq "DarkOrange1"} {
                lappend r [.f.c coords $i]
            }
        }
        return $r
    }
}

# Swap pressed, then the second press that confirms it.
proc swap {} {
    e2e::invoke .f.bf3.b305
    e2e::wait_until {string match "Quarne - click on swap again*" [wm title .]}
    e2e::wait_until {expr {[.f.bf3.b305 cget -command] eq {set gvResult2 -1}}}
    e2e::invoke .f.bf3.b305
    e2e::wait_until {expr {[wm title .] eq "Quarne"}}
}

proc calc {} {
    e2e::send {wm title . {}}
    e2e::invoke .f.bf5.b509
    e2e::wait_until {string match "Quarne - error, shift*" [wm title .]} 60
}

# An Euler run on the magnetic profile; its records.
proc euler {} {
    e2e::invoke .f.bf4.b402
    e2e::wait_window .f.bf6
    e2e::invoke .f.bf6.b601
    e2e::expect "Euler Solutions" [e2e::answer_dialog {1 3 2 2.0 3 15 4 5.0}] "dialog"
    e2e::wait_until {expr {[winfo ismapped .f.bf4] || [winfo ismapped .f.bf1]}}
    e2e::send {update idletasks}
    e2e::workfile quarne.tmp
}

e2e::test "the example's model is calculated" {
    e2e::expect 1 [e2e::startup {1 quarne.prm}]
    e2e::invoke .f.bf5.b502
    e2e::expect {Model File} [e2e::answer_dialog]
    calc
    set ::original [observed]
    set ::euler0 [euler]
    if {[llength $::original] < 100} { e2e::fail "no observed curve" }
}

e2e::test "a click instead of the second press swaps nothing" {
    e2e::invoke .f.bf3.b305
    e2e::wait_until {expr {[.f.bf3.b305 cget -command] eq {set gvResult2 -1}}}
    e2e::click 300 200
    e2e::wait_until {expr {[.f.bf3.b305 cget -command] eq "GvSwap"}}
    e2e::expect_match "Quarne - click on swap again to swap observed and calculated profiles*" \
        [e2e::title]
    e2e::expect $::original [observed] "observed curve"
}

e2e::test "Swap pressed twice puts the calculated profiles in the observed places" {
    swap
    set ::swapped [observed]
    e2e::expect [llength $::original] [llength $::swapped] "segments"
    if {$::swapped eq $::original} { e2e::fail "the observed curve did not change" }
    set e [euler]
    if {$e eq $::euler0} { e2e::fail "Euler found the same solutions on the swapped profile" }
    if {[llength [split $e \n]] < 2} { e2e::fail "no Euler solutions on the swapped profile" }
}

e2e::test "two more presses restore the observed profiles" {
    swap
    e2e::expect $::original [observed] "observed curve"
    e2e::expect $::euler0 [euler] "Euler solutions"
}

e2e::test "a Calc in between overwrites what a swap would restore" {
    swap
    calc
    swap
    e2e::expect $::swapped [observed] "the calculated profile stays in the observed place"
}

e2e::test "RedPol on the swapped profile is the reduction of the calculated field" {
    e2e::invoke .f.bf2.b202
    e2e::settle
    e2e::expect {} [e2e::post_errors]
    e2e::invoke .f.bf1.b107
    e2e::answer_box Yes
    e2e::expect "output calculated profiles?" [e2e::answer_box Yes 0]
    e2e::expect 0 [e2e::wait_exit 20]
    set field {}
    foreach line [split [string trimright [e2e::workfile hcalc.out] \n] \n] {
        lappend field [lindex $line 2]
    }
    set rtp {}
    foreach line [split [string trimright [e2e::workfile rcalc.out] \n] \n] {
        lappend rtp [lindex $line 2]
    }
    e2e::expect 301 [llength $field] "samples"
    e2e::expect 301 [llength $rtp] "reduced samples"
    # The command file's field: inclination 65, declination 5, azimuth 30.
    set want [reduction::topole $field 65.0 5.0 30.0]
    set peak 0.0
    set worst 0.0
    foreach w $want r $rtp {
        set peak [expr {max($peak, abs($w))}]
        set worst [expr {max($worst, abs($w - $r))}]
    }
    puts "     largest difference [format %.3g $worst] nT, peak [format %.4g $peak] nT"
    if {$worst > 1e-3 * $peak} { e2e::fail "differs by $worst nT of a peak of $peak nT" }
}

e2e::finish
