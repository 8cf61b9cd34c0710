# The main window as the GUI script builds it: the canvas, the six menu frames
# with every button, menu switching, and the start-up lines that read the
# command line. The window stays withdrawn while the start-up dialog waits and
# shows once it is answered; the command line is read before the dialog opens.
source [file join [file dirname [info script]] driver.tcl]

# Every menu frame with its buttons in packing order: widget, label, text
# colour ({} for the default) and what pressing it does: the application
# command it runs, the menu frame it shows, or (selection menu) the profile
# code and answer it gives.
set menus {
    .f.bf1 {
        b101 Profile {} {menu .f.bf2}
        b102 Model   {} {menu .f.bf3}
        b103 Window  {} GvWindow
        b104 Reset   {} GvReset
        b105 Geology {} GvGeology
        b106 Clear   {} GvClear
        b107 Exit    {} GvExit
    }
    .f.bf2 {
        b201 Terrace {}       GvTerrace
        b202 RedPol  DeepPink GvRedPol
        b203 PsdoMag orange   GvPsdMag
        b204 PsdoGrv purple   GvPsdGrv
        b205 Spline  {}       GvSpline
        b206 ClrProf {}       GvClearProf
        b207 Clear   {}       GvClear
        b208 Return  {}       {menu .f.bf1}
    }
    .f.bf3 {
        b301 Depth   {}    {menu .f.bf4}
        b302 EditMod {}    {menu .f.bf5}
        b303 Upcont  green GvUpCont
        b304 Itgrav  {}    GvItGrav
        b305 Swap    {}    GvSwap
        b306 Clear   {}    GvClear
        b307 Return  {}    {menu .f.bf1}
    }
    .f.bf4 {
        b401 MSW     {} GvMSW
        b402 Euler   {} GvEuler
        b411 ExtEul  {} GvExtEul
        b403 Ansig   {} GvAnsig1
        b404 Hgrad   {} GvHgrad
        b405 Locwav  {} GvLocwav
        b406 Autocor {} GvAutocor
        b407 Werner  {} GvWerner
        b408 Save    {} GvSave
        b409 Clear   {} GvClear
        b410 Return  {} {menu .f.bf3}
    }
    .f.bf5 {
        b501 {New Mod} {} GvNewMod
        b502 EditMod   {} GvEditMod
        b503 {New Bod} {} GvNewBod
        b504 {Del Bod} {} GvDelBod
        b505 {New Cor} {} GvNewCor
        b506 {Del Cor} {} GvDelCor
        b507 {Mov Cor} {} GvMovCor
        b508 Prop      {} GvProp
        b509 Calc      {} GvCalc
        b510 Return    {} {menu .f.bf3}
    }
    .f.bf6 {
        b601 Mag     DarkOrange1 {select 1 1}
        b602 Grav    DeepSkyBlue {select 2 1}
        b603 RedPol  DeepPink    {select 3 1}
        b604 PsdoMag orange      {select 4 1}
        b605 PsdoGrv purple      {select 5 1}
        b606 Upcont  green       {select 6 1}
        b607 None    {}          {select 0 0}
    }
}

# The packing of a window as a dictionary.
proc packing {path} {
    dict remove [e2e::send [list pack info $path]] -in
}

set main [e2e::start]

e2e::test "the main window is withdrawn at +1+1 during the start-up dialog and shows after it" {
    e2e::wait_until {expr {[grab current .] ne ""}} 30
    e2e::expect withdrawn [e2e::send {wm state .}]
    e2e::expect_match *+1+1 [e2e::send {wm geometry .}]
    e2e::startup
    e2e::expect normal [e2e::send {wm state .}]
    e2e::expect {1 1} [e2e::send {list [winfo rootx .] [winfo rooty .]}] "position"
}

e2e::test "the canvas and the opening menu stand side by side" {
    e2e::expect {Frame raised 2} [e2e::send {list [winfo class .f] [.f cget -relief] [.f cget -borderwidth]}]
    e2e::expect . [dict get [e2e::send {pack info .f}] -in] "master of .f"
    e2e::expect {.f} [e2e::send {pack slaves .}]
    e2e::expect {Canvas 640 480 black} [e2e::send {list [winfo class .f.c] [.f.c cget -width] [.f.c cget -height] [.f.c cget -background]}]
    e2e::expect {.f.c .f.bf1} [e2e::send {pack slaves .f}]
    foreach w {.f.c .f.bf1} {
        set p [packing $w]
        e2e::expect {left y} [list [dict get $p -side] [dict get $p -fill]] "packing of $w"
    }
    foreach f {.f.bf1 .f.bf2 .f.bf3 .f.bf4 .f.bf5 .f.bf6} {
        e2e::expect {Frame sunken 2} [e2e::send [list apply {{f} {
            list [winfo class $f] [$f cget -relief] [$f cget -borderwidth]}} $f]] $f
    }
    e2e::expect {Menu 0} [e2e::send {list [winfo class .f.c.popmenu] [.f.c.popmenu cget -tearoff]}]
}

e2e::test "every menu holds its buttons with labels and colours" {
    foreach {frame buttons} $::menus {
        set names {}
        foreach {name label colour effect} $buttons {
            lappend names $frame.$name
            set b $frame.$name
            set got [e2e::send [list apply {{b} {
                list [winfo class $b] [$b cget -text] [$b cget -width] [$b cget -font] \
                    [$b cget -foreground] [lindex [$b configure -foreground] 3]
            }} $b]]
            lassign $got class text width font fg defaultFg
            e2e::expect [list Button $label 9 system] [list $class $text $width $font] $b
            if {$colour eq ""} {
                e2e::expect $defaultFg $fg "default text colour of $b"
            } else {
                e2e::expect $colour $fg "text colour of $b"
            }
            set p [packing $b]
            e2e::expect {top both 1} [list [dict get $p -side] [dict get $p -fill] [dict get $p -expand]] "packing of $b"
        }
        e2e::expect $names [e2e::send [list pack slaves $frame]] "buttons of $frame in order"
    }
}

e2e::test "pressing each button runs its command or shows its menu" {
    # Every application command is replaced by a recorder for the presses, so
    # that nothing runs; the frame shown and the selection answer are read
    # after each press.
    e2e::send {
        set ::ran {}
        foreach c [info commands Gv*] {
            if {$c eq "GvResults"} continue
            rename $c ::saved_$c
            proc $c args "lappend ::ran $c"
        }
    }
    foreach {frame buttons} $::menus {
        foreach {name label colour effect} $buttons {
            set b $frame.$name
            # Pressed where a user sees it: its frame beside the canvas.
            e2e::send [list apply {{f} {
                pack forget {*}[pack slaves .f]
                pack .f.c -side left -fill y
                pack $f -side left -fill y
                set ::ran {}; set ::gvResult1 -; set ::gvResult2 -
            }} $frame]
            e2e::send [list $b invoke]
            lassign $effect kind a1 a2
            switch -- $kind {
                menu {
                    e2e::expect {} [e2e::send {set ::ran}] "$b runs no command"
                    e2e::expect [list .f.c $a1] [e2e::send {pack slaves .f}] "menu after $b"
                }
                select {
                    e2e::expect {} [e2e::send {set ::ran}] "$b runs no command"
                    e2e::expect [list $a1 $a2] [e2e::send {list $::gvResult1 $::gvResult2}] "answer of $b"
                }
                default {
                    e2e::expect $effect [e2e::send {set ::ran}] "command of $b"
                }
            }
        }
    }
    e2e::send {
        foreach c [info commands saved_Gv*] {
            set name [string range $c 6 end]
            rename $name {}
            rename $c $name
        }
        pack forget {*}[pack slaves .f]; pack .f.c -side left -fill y; pack .f.bf1 -side left -fill y
    }
}

# The additions (undo, redo, fit) follow a separator after Exit.
e2e::test "the canvas popup menu has Help, Print to print.ps (and .pdf with Ghostscript) and Exit" {
    set labels {Help {Print to print.ps}}
    if {[auto_execok gs] ne ""} { lappend labels {Print to print.pdf} }
    lappend labels Exit
    set n [llength $labels]
    e2e::expect [list $labels display_help GvExit separator] \
        [e2e::send [list apply {{n} {list \
            [lmap i [lsearch -all [lrepeat $n x] x] {
                if {[.f.c.popmenu type $i] ne "command"} { string cat type [.f.c.popmenu type $i] } \
                    else { .f.c.popmenu entrycget $i -label } }] \
            [.f.c.popmenu entrycget 0 -command] [.f.c.popmenu entrycget [expr {$n - 1}] -command] \
            [expr {[.f.c.popmenu index end] >= $n ? [.f.c.popmenu type $n] : "end"}]}} $n]]
    e2e::click 100 80 3
    e2e::wait_window .f.c.popmenu
    e2e::send {.f.c.popmenu unpost; grab release .f.c.popmenu}
    e2e::wait_until {expr {![winfo ismapped .f.c.popmenu]}}
}

e2e::test "the menu buttons switch menus and Return goes back" {
    # button, frame shown afterwards, and its fill
    set steps {
        .f.bf1.b101 .f.bf2 both
        .f.bf2.b208 .f.bf1 y
        .f.bf1.b102 .f.bf3 both
        .f.bf3.b301 .f.bf4 y
        .f.bf4.b410 .f.bf3 y
        .f.bf3.b302 .f.bf5 y
        .f.bf5.b510 .f.bf3 y
        .f.bf3.b307 .f.bf1 y
    }
    foreach {button frame fill} $steps {
        e2e::send [list $button invoke]
        e2e::expect [list .f.c $frame] [e2e::send {pack slaves .f}] "after $button"
        set p [packing $frame]
        e2e::expect [list left $fill] [list [dict get $p -side] [dict get $p -fill]] "packing of $frame"
        e2e::wait_until [list winfo ismapped $frame]
    }
}

e2e::test "without arguments the current directory and code 10 are used" {
    e2e::expect [e2e::dir] [e2e::send {set WorkDir}]
    e2e::expect [e2e::dir] [e2e::send {pwd}]
    e2e::expect 10 [e2e::send {set Iplotr}]
}

e2e::test "a single argument is ignored" {
    set other [e2e::tempdir]
    set one [e2e::start -args [list $other]]
    e2e::expect [list [e2e::dir $one] [e2e::dir $one] 10] \
        [e2e::send {list $WorkDir [pwd] $Iplotr} $one]
    e2e::stop $one
    set ::e2e::current $::main
}

e2e::test "with two arguments the program changes into the directory" {
    # The directory name holds characters that Tcl would substitute.
    set other [file join [e2e::tempdir] {work [exit] $x {b} "q"}]
    file mkdir $other
    set two [e2e::start -args [list $other -13]]
    e2e::expect [list $other $other -13] [e2e::send {list $WorkDir [pwd] $Iplotr} $two]
    e2e::expect 1 [e2e::running $two]
    e2e::stop $two
    set ::e2e::current $::main
}

e2e::test "a working directory that does not exist is reported and ends the program" {
    set missing [file join [e2e::tempdir] missing]
    set bad [e2e::start -args [list $missing 10]]
    e2e::wait_window .__tk__messagebox 10 $bad
    e2e::expect_match "*couldn't change working directory to*missing*" \
        [e2e::send {.__tk__messagebox.msg cget -text} $bad]
    e2e::invoke .__tk__messagebox.ok $bad
    e2e::expect 1 [e2e::wait_exit 20 $bad]
    set ::e2e::current $::main
}

e2e::finish
