# The example as a newcomer uses it: start-up from the example command file,
# EditMod on the model file it names, Calc, the misfit in the window title
# and the curves in the colours of their profiles; a second Calc erases the
# first curves; EditMod again writes the model out before closing it.
source [file join [file dirname [info script]] driver.tcl]

e2e::start_example quarne.prm magnetic.mag gravity.grv example.mod

# Canvas items of a type in a colour (-fill of lines, -outline of polygons):
# the script that counts them in the program, and the count.
proc countscript {type colour} {
    list apply {{type colour} {
        set n 0
        set option [expr {$type eq "line" ? "-fill" : "-outline"}]
        foreach i [.f.c find all] {
            if {[.f.c type $i] eq $type && [.f.c itemcget $i $option] eq $colour} { incr n }
        }
        return $n
    }} $type $colour
}
proc count {type colour} { e2e::send [countscript $type $colour] }

# The dialog holding the grab, once it is shown.
proc dialog {} {
    e2e::wait_until {string match .dialog* [grab current .]} 20
    set w [e2e::send {grab current .}]
    e2e::wait_window $w
    return $w
}

proc calc {} {
    e2e::send {wm title . {}}
    e2e::invoke .f.bf5.b509
    e2e::wait_until {string match "Quarne - error, shift: grav =*" [wm title .]} 60
    e2e::title
}

e2e::test "the example starts from its command file" {
    e2e::expect 1 [e2e::startup {1 quarne.prm}]
    e2e::expect_match "Quarne - quarne.prm*" [e2e::title]
    e2e::invoke .f.bf1.b102
    e2e::wait_window .f.bf3.b302
    e2e::invoke .f.bf3.b302
    e2e::wait_window .f.bf5.b509
}

e2e::test "EditMod offers the model file of the command file and draws it" {
    e2e::invoke .f.bf5.b502
    set w [dialog]
    e2e::expect "Model File" [e2e::send [list wm title $w]]
    e2e::expect example.mod [string trimright [e2e::send {set ::gvResult1}]] "initial name"
    e2e::invoke $w.controls.ok
    # 36 corners (two 16-gons and the dyke's 4) and 36 sides in DeepPink.
    e2e::wait_until "expr {\[[countscript line DeepPink]\] == 36}" 30
    e2e::expect 36 [count polygon DeepPink] "corner diamonds"
    e2e::expect 1 [e2e::workfile_exists example.bak] "backup"
    e2e::expect [expr {36 * 32}] [file size [file join [e2e::dir] quarne.cor]] "corner work file"
    e2e::expect_match "Quarne - quarne.prm*" [e2e::title]
}

e2e::test "Calc draws the calculated profiles and shows the misfit" {
    set grav [count line DeepSkyBlue]
    set mag [count line DarkOrange1]
    set t [calc]
    puts "     title: \"$t\""
    e2e::expect 79 [string length $t] "title field"
    set n [scan $t "Quarne - error, shift: grav =%g %g mag =%g %g" rmsg aveg rmsm avem]
    e2e::expect 4 $n "four numbers in \"$t\""
    # The profiles were computed from the same bodies with noise of 0.01 mGal
    # and 0.3 nT; the floating datum is on.
    if {!($rmsg < 0.03 && $rmsm < 1.0)} { e2e::fail "misfit too large: $t" }
    # Observed and calculated curves: 200 gravity and 300 magnetic segments each.
    e2e::expect [expr {$grav + 400}] [count line DeepSkyBlue] "gravity curves"
    e2e::expect [expr {$mag + 600}] [count line DarkOrange1] "magnetic curves"
}

e2e::test "a second Calc erases the first calculated curves" {
    set black [count line black]
    set grav [count line DeepSkyBlue]
    set mag [count line DarkOrange1]
    calc
    e2e::expect [expr {$black + 500}] [count line black] "erased curves"
    e2e::expect [expr {$grav + 400}] [count line DeepSkyBlue]
    e2e::expect [expr {$mag + 600}] [count line DarkOrange1]
}

e2e::test "EditMod again writes the model out before closing it" {
    set before [e2e::workfile example.mod]
    file delete [file join [e2e::dir] example.mod]
    set black [count line black]
    set diamonds [count polygon black]
    e2e::invoke .f.bf5.b502
    e2e::expect "Write out and erase the current model?" [e2e::answer_box OK 0]
    set w [dialog]
    e2e::expect $before [e2e::workfile example.mod] "model file"
    e2e::expect [expr {$black + 36}] [count line black] "sides erased"
    e2e::expect [expr {$diamonds + 36}] [count polygon black] "corners erased"
    e2e::invoke $w.controls.cancel
    e2e::wait_until [list expr "!\[winfo exists $w\]"]
    # No model open: Calc refuses.
    e2e::invoke .f.bf5.b509
    e2e::expect "open a model file first using newmod or editmod" [e2e::answer_box OK]
}

e2e::finish
