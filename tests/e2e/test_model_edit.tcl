# A model built from nothing with the mouse: New Mod, three bodies entered by
# clicks on the canvas (the second snapping onto two corners of the first, so
# that they share a side), Prop on each, Calc, Exit. The model file and the
# work files hold what was clicked, and a fresh Quarne reads the model back:
# the same corners, bodies, properties and calculated misfit, and the same
# bytes when it writes the model again. Then "New Bod" pressed while a corner
# operation waits, and the body entry it continues.
source [file join [file dirname [info script]] driver.tcl]
source [file join [file dirname [info script]] model_window.tcl]

# ------------------------------------------------------------------ helpers

# Clicks the corners of one body while "New Bod" waits, then closes it. The
# first click draws nothing (it only moves the pen), each later one a line.
proc enterbody {points} {
    e2e::invoke .f.bf5.b503
    title_is "Quarne - click on points (clockwise); click NewBod to cl  ose*"
    set first 1
    foreach p $points {
        set before [e2e::send {llength [.f.c find all]}]
        clickat {*}$p
        if {$first} {
            e2e::pause 300
            set first 0
        } else {
            e2e::wait_until "expr {\[llength \[.f.c find all\]\] > $before}"
        }
    }
    e2e::invoke .f.bf5.b503
    title_is "Quarne"
}

# Prop on the body holding (x, z): the values the dialog shows, after the
# given answers (none: Cancel).
proc prop {x z answers} {
    e2e::invoke .f.bf5.b508
    title_is "Quarne - click on body*"
    clickat $x $z
    e2e::wait_until {string match .dialog* [grab current .]}
    set w [e2e::send {grab current .}]
    set shown [e2e::send {list $::gvResult1 $::gvResult2 $::gvResult3 $::gvResult4 $::gvResult5 $::gvResult6 $::gvResult7}]
    if {[llength $answers]} {
        e2e::expect "Body Properties" [e2e::answer_dialog $answers]
    } else {
        e2e::invoke [e2e::send [list dialog_controls $w]].cancel
        e2e::wait_until [list expr "!\[winfo exists $w\]"]
    }
    title_is "Quarne"
    return $shown
}

proc calc {} {
    e2e::send {wm title . {}}
    e2e::invoke .f.bf5.b509
    # The regional field is asked on the first Calc of a run.
    e2e::answer_dialog {1 50000 2 60 3 5 4 90}
    e2e::wait_until {string match "Quarne - error, shift: grav =*" [wm title .]} 60
    e2e::title
}

# The records of quarne.cor as {x z} pairs, and the corner lines of a model
# file likewise.
proc records {text} {
    set r {}
    for {set i 0} {$i + 32 <= [string length $text]} {incr i 32} {
        lappend r [list [string trim [string range $text $i $i+15]] \
                        [string trim [string range $text $i+16 $i+31]]]
    }
    return $r
}

# The light gray lines on the canvas: the script, and their number.
set graylines {{} {
    llength [lmap i [.f.c find all] {
        if {[.f.c type $i] ne "line" || [.f.c itemcget $i -fill] ne "LightGray"} continue
        set i
    }]
}}
proc graylines {} { e2e::send [list apply $::graylines] }

proc near {a b tol} { expr {abs($a - $b) <= $tol} }

# ------------------------------------------------------------------ the model

# Dummy profiles: stations every 1 km from 0 to 49 km at the surface; the
# model window is 49 km wide, so the snap distance is 0.49 km, five pixels.
set corners {{5 2} {15 2} {15 8} {5 8} {25 2} {25 8} {30 10} {40 10} {35 15}}
set bodyA {{5 2} {15 2} {15 8} {5 8}}
# The second body's first and last clicks fall two pixels from corners 2
# and 3: they snap.
set bodyB {{15.2 2.15} {25 2} {25 8} {14.85 7.85}}
set bodyC {{30 10} {40 10} {35 15}}
set props {
    {1 0.25 2 0.001 3 0 4 0 5 0 6 0 7 0}
    {1 -0.1 2 0.002 3 5 4 -5 5 0.001 6 45 7 10}
    {1 0.3 2 0 3 0 4 0 5 0 6 0 7 0}
}

e2e::start
e2e::startup

e2e::test "New Mod, three bodies by clicks, Prop on each, Calc" {
    tomodelmenu
    e2e::invoke .f.bf5.b501
    e2e::expect "New Model File" [e2e::answer_dialog {1 clicked.mod}]
    transform
    enterbody $bodyA
    enterbody $bodyB
    enterbody $bodyC
    # Eleven sides and the closing ones in light gray.
    e2e::expect 11 [graylines] "light gray sides"
    set cor [records [e2e::workfile quarne.cor]]
    e2e::expect 9 [llength $cor] "corners"
    foreach c $cor want $corners {
        if {![near [lindex $c 0] [lindex $want 0] 0.12] || ![near [lindex $c 1] [lindex $want 1] 0.12]} {
            e2e::fail "corner $c is not where $want was clicked"
        }
    }
    prop 10 5 [lindex $props 0]
    prop 20 5 [lindex $props 1]
    prop 35 12 [lindex $props 2]
    e2e::expect {0.250000 0.001000 0.000000 0.000000 0.000000 0.000000 0.000000} \
        [prop 10 5 {}] "body 1 as stored"
    set ::misfit [calc]
    puts "     title: \"$::misfit\""
}

e2e::test "Exit writes the model file; the work files hold what was clicked" {
    exitbutton
    e2e::expect "Do you really want to exit?" [e2e::answer_box Yes]
    e2e::expect "output calculated profiles?" [e2e::answer_box No 0]
    e2e::expect 0 [e2e::wait_exit]
    set cor [e2e::workfile quarne.cor]
    set bod [e2e::workfile quarne.bod]
    set lines [split [string trimright [e2e::workfile clicked.mod] \n] \n]
    e2e::expect 9 [lsearch -exact $lines ">> BODY SPECS"] "separator after nine corners"
    e2e::expect [records $cor] [lmap l [lrange $lines 0 8] {list [string trim [string range $l 0 15]] [string trim [string range $l 16 31]]}] "corners of the model file"
    set bodylines [lrange $lines 10 end]
    e2e::expect [lmap l [split [string trimright $bod \n] \n] {format %-68s $l}] $bodylines "bodies of the model file"
    e2e::expect [lrange {
        {  0.250   1.000E-03     0.00     0.00    0.00        0.0    0.0 >P 1}
        {   1   2   3   4 >B 1}
        { -0.100   2.000E-03     5.00    -5.00   1.000E-03   45.0   10.0 >P 2}
        {   2   5   6   3 >B 2}
        {  0.300    0.00         0.00     0.00    0.00        0.0    0.0 >P 3}
        {   7   8   9 >B 3}
    } 0 end] [split [string trimright $bod \n] \n] "quarne.bod"
    set ::written [e2e::workfile clicked.mod]
}

# The second program runs in the same directory.
set dir [e2e::dir]
e2e::start -dir $dir

e2e::test "a fresh Quarne reads the model back and writes the same bytes" {
    e2e::startup
    tomodelmenu
    e2e::invoke .f.bf5.b502
    e2e::expect "Model File" [e2e::answer_dialog {1 clicked.mod}]
    set pink [e2e::send {llength [lmap i [.f.c find all] {
        if {[.f.c type $i] ne "line" || [.f.c itemcget $i -fill] ne "DeepPink"} continue; set i}]}]
    e2e::expect 11 $pink "sides drawn"
    transform
    e2e::expect {-0.100000 0.002000 5.000000 -5.000000 0.001000 45.000000 10.000000} \
        [prop 20 5 {}] "body 2's properties"
    e2e::expect {0.300000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000} \
        [prop 35 12 {}] "body 3's properties"
    e2e::expect $::misfit [calc] "the calculation of the clicked model"
    # EditMod again writes the open model before it closes it.
    file delete [file join $dir clicked.mod]
    e2e::invoke .f.bf5.b502
    e2e::expect "Write out and erase the current model?" [e2e::answer_box OK 0]
    e2e::wait_until {string match .dialog* [grab current .]}
    e2e::expect $::written [e2e::workfile clicked.mod] "the model written again"
    e2e::invoke [e2e::send {dialog_controls [grab current .]}].cancel
    e2e::wait_until {expr {[grab current .] eq ""}}
}

e2e::test "New Bod ends a corner operation and then continues its body" {
    e2e::invoke .f.bf5.b501
    e2e::answer_dialog {1 second.mod}
    e2e::invoke .f.bf5.b503
    title_is "Quarne - click on points*"
    set gray [graylines]
    clickat 5 2
    e2e::pause 300
    clickat 15 2
    e2e::wait_until "expr {\[[list apply $::graylines]\] == $gray + 1}"
    # Mov Cor meanwhile: its pick waits; "New Bod" ends it.
    e2e::invoke .f.bf5.b507
    title_is "Quarne - click on corner to move*"
    e2e::invoke .f.bf5.b503
    title_is "Quarne"
    e2e::expect GvNewBod [e2e::send {.f.bf5.b503 cget -command}]
    # Pressed again it continues the body: one more corner closes it.
    e2e::invoke .f.bf5.b503
    title_is "Quarne - click on points*"
    clickat 10 8
    e2e::wait_until "expr {\[[list apply $::graylines]\] == $gray + 2}"
    e2e::invoke .f.bf5.b503
    title_is "Quarne"
    e2e::expect "0.00 0.00e-03 0 0 0 0 0 >P 1\n   1   2   3 >B 1\n" [e2e::workfile quarne.bod]
    # No box was left waiting.
    e2e::expect "" [e2e::send {grab current .}]
}

e2e::test "Prop refuses a value its field cannot hold and keeps the body" {
    set before [e2e::workfile quarne.bod]
    e2e::invoke .f.bf5.b508
    title_is "Quarne - click on body*"
    clickat 10 4
    e2e::wait_until {string match .dialog* [grab current .]}
    set w [e2e::send {grab current .}]
    e2e::post [list apply {{w} {
        set ::gvResult1 123
        set ::gvResult2 abc
        [dialog_controls $w].ok invoke
    }} $w]
    e2e::expect "Density Contrast must be a number from -9.999 to 99.999." [e2e::answer_box OK]
    # The dialog asks again with the body's values; Cancel keeps them.
    e2e::wait_until {string match .dialog* [grab current .]}
    e2e::expect 0.000000 [e2e::send {set ::gvResult1}] "density contrast shown again"
    set w [e2e::send {grab current .}]
    e2e::invoke $w.controls.cancel
    e2e::wait_until [list expr "!\[winfo exists $w\]"]
    title_is "Quarne"
    e2e::expect $before [e2e::workfile quarne.bod]
}

e2e::test "Exit with a changed model asks and writes it" {
    e2e::invoke .f.bf5.b502
    e2e::expect "Write out and erase the current model?" [e2e::answer_box OK 0]
    e2e::expect "Model File" [e2e::answer_dialog {1 clicked.mod}]
    e2e::wait_until {expr {[grab current .] eq ""}}
    # Mov Cor: corner 9 from (35, 15) to (35, 17).
    e2e::invoke .f.bf5.b507
    title_is "Quarne - click on corner to move*"
    clickat 35.1 15.1
    title_is "Quarne - click on new position*"
    clickat 35 17
    title_is "Quarne"
    exitbutton
    e2e::expect "Do you really want to exit?" [e2e::answer_box Yes]
    e2e::expect "save changes to model file?" [e2e::answer_box Yes]
    e2e::expect "output calculated profiles?" [e2e::answer_box No 0]
    e2e::expect 0 [e2e::wait_exit]
    e2e::expect_contains "edited model written to clicked.mod" [e2e::stdout]
    set lines [split [e2e::workfile clicked.mod] \n]
    set old [split $::written \n]
    e2e::expect [lreplace $old 8 8] [lreplace $lines 8 8] "all but corner 9"
    lassign [lindex $lines 8] x z
    if {![near $x 35 0.12] || ![near $z 17 0.12]} { e2e::fail "corner 9 at $x $z, not at 35 17" }
}

e2e::finish
