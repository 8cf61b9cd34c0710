# Undo and redo of model edits, through the keys and the canvas popup menu:
# one edit of each kind on a model read from a file, undone one by one back
# to the file as read (the work files byte for byte, and the model's Calc
# misfit), redone to the end; a new edit after an undo ends the redo list;
# undo is refused while a pick waits; Exit after undoing everything asks
# nothing about the model.
source [file join [file dirname [info script]] driver.tcl]
source [file join [file dirname [info script]] model_window.tcl]

# A key pressed with the pointer over the canvas (the window has the focus).
proc key {sequence} {
    e2e::post [list apply {{k} {
        focus -force .f.c
        event generate .f.c $k -when tail
    }} $sequence]
}
proc popup {label} {
    e2e::send [list .f.c.popmenu invoke $label]
}
proc popupstate {label} {
    e2e::send [list .f.c.popmenu entrycget $label -state]
}

# What the model is: the two work files and the misfit Calc finds for it.
proc state {} {
    e2e::send {wm title . {}}
    e2e::invoke .f.bf5.b509
    if {!$::asked} {
        e2e::answer_dialog {1 50000 2 60 3 5 4 90}
        set ::asked 1
    }
    e2e::wait_until {string match "Quarne - error, shift: grav =*" [wm title .]} 30
    list [e2e::workfile quarne.cor] [e2e::workfile quarne.bod] [e2e::title]
}
set ::asked 0

proc pickcorner {button x z} {
    e2e::invoke $button
    title_is "Quarne - click on *"
    clickat $x $z
}

# ------------------------------------------------------------------ the edits

# Two bodies sharing the side 2-3, and a third body apart.
set modelfile {5 2
15 2
15 8
5 8
25 2
25 8
30 10
40 10
35 15
>> BODY SPECS
0.25 0.001 0 0 0 0 0
1 2 3 4 >B 1
-0.1 0.002 5 -5 0.001 45 10
2 5 6 3 >B 2
0.3 0 0 0 0 0 0
7 8 9 >B 3
}

# Each edit: its name in the title, and the clicks that make it.
set edits {
    {Mov Cor} {
        pickcorner .f.bf5.b507 35 15
        title_is "Quarne - click on new position*"
        clickat 36 17
    }
    {New Cor} {
        pickcorner .f.bf5.b505 30 10
        title_is "Quarne - click on the other endpoint*"
        clickat 40 10
    }
    {Del Cor} {
        pickcorner .f.bf5.b506 40 10
        title_is "Quarne - click on corner again*"
        clickat 40 10
    }
    {Prop} {
        e2e::invoke .f.bf5.b508
        title_is "Quarne - click on body*"
        clickat 10 5
        e2e::answer_dialog {1 0.5 2 0.004}
    }
    {New Bod} {
        e2e::invoke .f.bf5.b503
        title_is "Quarne - click on points*"
        foreach p {{42 2} {48 2} {48 6} {42 6}} {
            clickat {*}$p
            e2e::pause 200
        }
        e2e::invoke .f.bf5.b503
    }
    {Del Bod} {
        e2e::invoke .f.bf5.b504
        title_is "Quarne - click on body to delete*"
        clickat 20 5
        title_is "Quarne - click on body again*"
        clickat 20 5
    }
}

e2e::start
set dir [e2e::dir]
set f [open [file join $dir start.mod] w]
puts -nonewline $f $modelfile
close $f
e2e::startup

e2e::test "each edit kind undone one by one to the file as read, then redone" {
    tomodelmenu
    e2e::invoke .f.bf5.b502
    e2e::expect "Model File" [e2e::answer_dialog {1 start.mod}]
    e2e::wait_until {expr {[grab current .] eq ""}}
    transform
    e2e::expect disabled [popupstate Undo] "Undo with nothing done"
    e2e::expect disabled [popupstate Redo] "Redo with nothing undone"
    set states [list [state]]
    foreach {name script} $::edits {
        eval $script
        title_is "Quarne"
        lappend states [state]
        if {[lindex $states end] eq [lindex $states end-1]} { e2e::fail "$name changed nothing" }
    }
    e2e::expect normal [popupstate Undo]
    e2e::expect disabled [popupstate Redo]
    # Back, alternating the key and the menu entry.
    set names [lreverse [dict keys $::edits]]
    set i [llength $names]
    foreach name $names {
        if {$i % 2} { key <Control-z> } else { popup Undo }
        title_is "Quarne - undone: $name"
        incr i -1
        e2e::expect [lindex $states $i] [state] "after undoing $name"
    }
    e2e::expect disabled [popupstate Undo] "Undo at the start"
    key <Control-z>
    title_is "Quarne - nothing to undo"
    e2e::expect [lindex $states 0] [state] "an undo too many"
    # Forward again, by both redo keys and the menu.
    foreach name [dict keys $::edits] {
        switch [expr {$i % 3}] {
            0 { key <Control-y> }
            1 { key <Control-Shift-Z> }
            2 { popup Redo }
        }
        title_is "Quarne - redone: $name"
        incr i
        e2e::expect [lindex $states $i] [state] "after redoing $name"
    }
    e2e::expect disabled [popupstate Redo] "Redo at the end"
    set ::states $states
}

e2e::test "a new edit after an undo ends the redo list" {
    key <Control-z>
    title_is "Quarne - undone: Del Bod"
    e2e::expect normal [popupstate Redo]
    # Mov Cor of corner 1.
    pickcorner .f.bf5.b507 5 2
    title_is "Quarne - click on new position*"
    clickat 6 3
    title_is "Quarne"
    e2e::expect disabled [popupstate Redo]
    key <Control-y>
    title_is "Quarne - nothing to redo"
    key <Control-z>
    title_is "Quarne - undone: Mov Cor"
    e2e::expect [lindex $::states end-1] [state] "the state before the new edit"
}

e2e::test "undo is refused while a pick waits" {
    set before [e2e::workfile quarne.cor]
    e2e::invoke .f.bf5.b507
    title_is "Quarne - click on corner to move*"
    key <Control-z>
    title_is "Quarne - undo refused: a pick is waiting"
    e2e::expect $before [e2e::workfile quarne.cor]
    # "New Bod" ends the pick.
    e2e::invoke .f.bf5.b503
    title_is "Quarne"
    e2e::expect GvNewBod [e2e::send {.f.bf5.b503 cget -command}]
}

e2e::test "a fit through its dialog: Cancel changes nothing, OK is one undoable step" {
    set before [state]
    e2e::post {.f.c.popmenu invoke "Fit densities to gravity"}
    e2e::wait_until {expr {[grab current .] eq ".fit"}}
    set text [e2e::send {.fit.t get 1.0 end}]
    e2e::expect_contains "rms misfit before" $text
    e2e::post {.fit.b.cancel invoke}
    e2e::wait_until {expr {![winfo exists .fit]}}
    e2e::expect $before [state] "after Cancel"
    e2e::post {.f.c.popmenu invoke "Fit densities to gravity"}
    e2e::wait_until {expr {[grab current .] eq ".fit"}}
    e2e::send {wm title . {}}
    e2e::post {.fit.b.ok invoke}
    # The fit runs Calc: the misfit is in the title.
    e2e::wait_until {string match "Quarne - error, shift: grav =*" [wm title .]} 30
    set fitted [state]
    if {[lindex $fitted 1] eq [lindex $before 1]} { e2e::fail "the fit changed no density" }
    e2e::expect [lindex $before 0] [lindex $fitted 0] "the corners"
    key <Control-z>
    title_is "Quarne - undone: Fit densities"
    e2e::expect $before [state] "after undoing the fit"
}

e2e::test "Exit after undoing everything asks nothing about the model" {
    while {[popupstate Undo] eq "normal"} {
        key <Control-z>
        e2e::wait_until {string match "Quarne - undone:*" [wm title .]}
        e2e::send {wm title . {}}
    }
    e2e::expect [lindex $::states 0] [state] "the file as read"
    exitbutton
    e2e::expect "Do you really want to exit?" [e2e::answer_box Yes]
    # Calc ran, so the calculated profiles are offered; the model is not.
    e2e::expect "output calculated profiles?" [e2e::answer_box No 0]
    e2e::expect 0 [e2e::wait_exit]
    e2e::expect $::modelfile [e2e::readfile [file join $::dir start.mod]] "the model file untouched"
}

e2e::finish
