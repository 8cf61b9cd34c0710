# A seeded random walk over the whole program, as a careless user would
# drive it: menu buttons (visible ones only, as a click reaches them),
# dialogs answered with empty, non-finite, huge, very long and Tcl-special
# values as well as sensible ones, Cancel and window close, message boxes
# answered at random, file browsers, clicks and drags on the canvas (near
# drawn items too, so that picks meet bodies and corners), the popup menu.
# An Exit that is confirmed starts the program again and the walk goes on.
#
# It fails when the program ends abnormally, prints a sanitizer report on
# standard error, shows a Tcl background error, fails in a pressed
# button's script, or does not answer within a bounded time after an action
# (a hang). A failure prints the seed and every action so far; the same
# seed and number of actions replay it.
#
#   STRESS_SEED     seed of the walk (a number, or "random"); default fixed
#   STRESS_ACTIONS  number of actions; default a short run
#   STRESS_SECONDS  ends the walk after this time, even with actions left
#   STRESS_WAIT     seconds an action may take before it counts as a hang
#   STRESS_VERBOSE  1 prints every action as it is taken
source [file join [file dirname [info script]] driver.tcl]

namespace eval stress {
    variable seed 20261220
    variable actions 400
    variable wait 60
    variable verbose 0
    variable log {}          ;# the actions taken, for a replay
    variable runs 0          ;# programs started
    variable exits 0         ;# orderly ends (a confirmed Exit, the main window closed)
    variable serial 0
    variable reply ""
    variable errseen 0       ;# bytes of the current program's stderr already checked
    variable failed ""
}
if {[info exists env(STRESS_SEED)] && $env(STRESS_SEED) ne ""} {
    set stress::seed [expr {$env(STRESS_SEED) eq "random"
        ? [clock milliseconds] % 1000000007 : $env(STRESS_SEED)}]
}
if {[info exists env(STRESS_ACTIONS)] && $env(STRESS_ACTIONS) ne ""} {
    set stress::actions $env(STRESS_ACTIONS)
}
if {[info exists env(STRESS_WAIT)] && $env(STRESS_WAIT) ne ""} {
    set stress::wait $env(STRESS_WAIT)
}
set stress::until 0
if {[info exists env(STRESS_SECONDS)] && $env(STRESS_SECONDS) ne ""} {
    set stress::until [expr {[clock seconds] + $env(STRESS_SECONDS)}]
}
if {[info exists env(STRESS_VERBOSE)]} { set stress::verbose $env(STRESS_VERBOSE) }
expr {srand($stress::seed)}

# ------------------------------------------------------------ random picks

proc stress::chance {p} { expr {rand() < $p} }
proc stress::integer {lo hi} { expr {$lo + int(rand() * ($hi - $lo + 1))} }
proc stress::oneof {list} { lindex $list [expr {int(rand() * [llength $list])}] }

# The values typed into an entry.
variable stress::hostile [list \
    "" " " NaN nan -NaN Inf -Inf inf infinity 1e39 -1e39 1e38 -1e38 3.4e38 \
    2147483648 -2147483648 2147483647 -2147483649 4294967296 99999999999 \
    1e-45 -0 0x7fffffff 1,5 12abc abc \
    {[exit]} {$x} {{b}} {"q"} "\\" {a[exit]$b{c}.mod} {[GvExit]} \
    "%s%s%n" "\{" "\}" "\""]
proc stress::value {{file 0}} {
    variable hostile
    set r [expr {rand()}]
    # Into a file name's entry a user mostly types a file name, often the
    # model's (so that the model buttons have bodies to work on).
    if {$file && $r < 0.3} { return example.mod }
    if {$file && $r < 0.6} { set r 0.95 }
    if {$r < 0.45} { return [oneof $hostile] }
    if {$r < 0.50} { return [string repeat [oneof {7 x 9.}] 80000] }
    if {$r < 0.75} { return [oneof {0 1 2 3 4 5 10 11 21 51 -1 0.5 0.01 100 360 -90 90 1000}] }
    if {$r < 0.90} { return [format %.3f [expr {(rand() - 0.5) * 200}]] }
    oneof {magnetic.mag gravity.grv example.mod example.mod quarne.prm new.mod missing.mod
           geology.geo section.sec out.mod {} {a b.mod}}
}

# ------------------------------------------------------- talking to the program

# Runs a script in the program from its event loop (as a click runs a
# binding), then waits until the program answers again: the script has
# ended or waits in a nested event loop. An error of the script is kept in
# the program for errors. Returns "" or a failure: "hang" when the program
# does not answer within the bound, "ended" when it is gone.
proc stress::act {script} {
    variable serial
    variable wait
    set n [incr serial]
    set run [list apply {{n s} {
        set ::stress_started($n) 1
        if {[catch {uplevel #0 $s} m]} {
            lappend ::stress_errors "$m\n$::errorInfo"
        }
    }} $n $script]
    if {[catch {::send -async [e2e::run] [list after 0 $run]}]} {
        return ended
    }
    update
    return [settle $n]
}

# Waits until the program reports that script n has begun, by asking it
# again and again with an asynchronous request it answers the same way; a
# program busy in a computation answers nothing until it is done.
proc stress::settle {n} {
    variable wait
    variable reply
    set me [tk appname]
    set deadline [expr {[clock milliseconds] + 1000 * $wait}]
    while 1 {
        set reply ""
        # The program answers with whether the action has begun.
        set ask [list apply {{me n} {
            send -async $me [list set ::stress::reply [info exists ::stress_started($n)]]
        }} $me $n]
        if {[catch {::send -async [e2e::run] $ask}]} { return ended }
        update
        while {$reply eq ""} {
            if {![e2e::running]} { return ended }
            if {[clock milliseconds] > $deadline} { return hang }
            after 10 [list set ::stress::tick 1]
            vwait ::stress::tick
        }
        if {$reply} { return "" }
        if {![e2e::running]} { return ended }
        if {[clock milliseconds] > $deadline} { return hang }
    }
}

# What the program shows: the grab, the windows and their controls, the
# menu column, the popup menu, the canvas. Only asked once the program
# answers (after settle), so the synchronous send does not block.
proc stress::observe {} {
    e2e::send {apply {{} {
        # Every shown toplevel, nested ones (a file browser of a dialog)
        # too, with its own controls.
        set all {}
        set queue [winfo children .]
        while {[llength $queue]} {
            set queue [lassign $queue x]
            if {[winfo toplevel $x] eq $x && [winfo ismapped $x]
                    && [winfo class $x] ne "Menu"} {
                lappend all $x
            }
            lappend queue {*}[winfo children $x]
        }
        set tops {}
        foreach w $all {
            set buttons {}
            set entries {}
            set radios {}
            set queue [list $w]
            while {[llength $queue]} {
                set queue [lassign $queue x]
                switch -- [winfo class $x] {
                    Button - TButton {
                        if {[winfo ismapped $x] && [$x cget -state] ne "disabled"} {
                            lappend buttons $x [string map {& {}} [$x cget -text]]
                        }
                    }
                    Entry - TEntry {
                        if {[winfo ismapped $x]} {
                            lappend entries $x [$x cget -textvariable]
                        }
                    }
                    Radiobutton {
                        if {[winfo ismapped $x]} { lappend radios $x }
                    }
                }
                foreach c [winfo children $x] {
                    if {[winfo toplevel $c] ne $c} { lappend queue $c }
                }
            }
            set text ""
            foreach m [list $w.msg $w.message] {
                if {[winfo exists $m]} { catch {set text [$m cget -text]} }
            }
            lappend tops [dict create path $w class [winfo class $w] title [wm title $w] \
                buttons $buttons entries $entries radios $radios text $text]
        }
        set menu {}
        foreach f [pack slaves .f] {
            if {$f eq ".f.c"} continue
            foreach b [pack slaves $f] {
                if {[winfo class $b] eq "Button" && [winfo ismapped $b]} { lappend menu $b }
            }
        }
        set bgerror ""
        if {[winfo exists .bgerrorDialog]} {
            set bgerror [.bgerrorDialog.msg cget -text]
            catch {append bgerror "\n" $::errorInfo}
        }
        set errors [expr {[info exists ::stress_errors] ? $::stress_errors : {}}]
        set ::stress_errors {}
        dict create grab [grab current .] tops $tops menu $menu bgerror $bgerror \
            errors $errors popup [winfo ismapped .f.c.popmenu] \
            popupentries [expr {[.f.c.popmenu index end] + 1}] \
            width [winfo width .f.c] height [winfo height .f.c] \
            items [llength [.f.c find all]] \
            pick [expr {[bind .f.c <ButtonRelease-1>] ne ""}]
    }}}
}

# ----------------------------------------------------------------- actions

# Each action is a description for the log and a script for act; mayend
# marks the actions after which the program may end in order (an answered
# question can be the Exit's Yes).

# A dialog of the GUI script: some entries get a new value, some radio
# buttons are pressed, then OK, Cancel, the window's close or Browse.
proc stress::dialog {top} {
    set w [dict get $top path]
    if {![llength [dict get $top buttons]]} {
        # Shown, but its controls are not mapped yet.
        return [list "wait for [dict get $top title]" {update} 0]
    }
    set script {}
    set what {}
    foreach {e var} [dict get $top entries] {
        if {$var eq "" || [chance 0.4]} continue
        set v [value [string match *File* [dict get $top title]]]
        lappend script [list set ::[string trimleft $var :] $v]
        lappend what "[namespace tail $var]=[shorten $v]"
    }
    foreach r [dict get $top radios] {
        if {[chance 0.7]} continue
        lappend script [list if "\[winfo exists $r\]" [list $r invoke]]
        lappend what "press [lindex [split $r .] end-2].[lindex [split $r .] end]"
    }
    set buttons [dict get $top buttons]
    set r [expr {rand()}]
    if {$r < 0.72 && [set b [button_labelled $buttons OK]] ne ""} {
        set final [list $b invoke]; set how OK
    } elseif {$r < 0.84 && [set b [button_labelled $buttons Cancel]] ne ""} {
        set final [list $b invoke]; set how Cancel
    } elseif {$r < 0.94} {
        set final [close $w]
        set how close
    } else {
        set browse [lmap {b t} $buttons { if {$t ne "Browse"} continue; set b }]
        if {[llength $browse]} {
            set final [list [oneof $browse] invoke]; set how Browse
        } else {
            set final [list [lindex $buttons 0] invoke]; set how [lindex $buttons 1]
        }
    }
    lappend script [list if "\[winfo exists [lindex $final 0]\] || \[winfo exists $w\]" $final]
    list "dialog \"[dict get $top title]\" [join $what] $how" [join $script \n] 0
}

# What the window manager does when a window is closed.
proc stress::close {w} {
    list apply {{w} {
        if {![winfo exists $w]} return
        set p [wm protocol $w WM_DELETE_WINDOW]
        if {$p ne ""} { uplevel #0 $p } else { destroy $w }
    }} $w
}

proc stress::button_labelled {buttons label} {
    foreach {b t} $buttons { if {$t eq $label} { return $b } }
    return ""
}

proc stress::shorten {v} {
    if {[string length $v] > 20} { return "<[string length $v] x [string index $v 0]>" }
    return [list $v]
}

# A message box or any other window: one of its buttons (rarely the Exit's
# Yes, so that runs last a while); a file browser gets a name now and then.
proc stress::window {top} {
    set w [dict get $top path]
    set buttons [dict get $top buttons]
    if {![llength $buttons]} {
        # Shown, but its controls are not mapped yet; now and then a user
        # closes it at once.
        if {[chance 0.8]} { return [list "wait for [dict get $top title]" {update} 0] }
        return [list "close [dict get $top title]" [close $w] 1]
    }
    if {[string match *filedialog* $w]} {
        set ent [lindex [dict get $top entries] 0]
        set ok [button_labelled $buttons Open]
        if {$ok eq ""} { set ok [button_labelled $buttons Save] }
        if {$ent ne "" && $ok ne "" && [chance 0.5]} {
            set v [value]
            if {[string length $v] > 200} { set v [string range $v 0 199] }
            return [list "browser \"[dict get $top title]\" [shorten $v]" \
                "$ent delete 0 end; $ent insert 0 [list $v]; $ok invoke" 1]
        }
    }
    if {[dict get $top text] eq "Do you really want to exit?"} {
        set b [button_labelled $buttons [expr {[chance 0.1] ? "Yes" : "No"}]]
    } else {
        set b [oneof [lmap {b t} $buttons {set b}]]
    }
    set label [lindex $buttons [expr {[lsearch -exact $buttons $b] + 1}]]
    list "answer \"[string range [dict get $top text] 0 60]\" $label" \
        [list if "\[winfo exists $b\]" [list $b invoke]] 1
}

# Without a grab: a menu button, the canvas, the popup, another window.
proc stress::free {state} {
    set r [expr {rand()}]
    set w [dict get $state width]
    set h [dict get $state height]
    set menu [dict get $state menu]
    set others [lmap t [dict get $state tops] {
        if {[dict get $t path] eq "."} continue; set t
    }]
    if {[dict get $state pick] && [chance 0.75]} {
        # A pick waits: mostly answer it on the canvas (a click or a drag).
        set r [expr {0.5 + 0.3 * $r}]
    }
    if {$r < 0.5 && [llength $menu]} {
        # Buttons that run an operation more often than those that switch
        # menus; Exit less.
        set weighted {}
        foreach b $menu {
            set c [e2e::send [list $b cget -command]]
            if {[string match *GvExit* $c]} {
                if {[chance 0.3]} { lappend weighted $b }
            } elseif {[string match Gv* $c]} {
                lappend weighted $b $b $b
            } else {
                lappend weighted $b
            }
        }
        if {![llength $weighted]} { set weighted $menu }
        set b [oneof $weighted]
        return [list "press [e2e::send [list $b cget -text]] ($b)" \
            [list if "\[winfo ismapped $b\]" [list $b invoke]] 0]
    }
    if {$r < 0.7} {
        lassign [point $state] x y
        return [list "click $x $y" [list apply {{x y} {
            event generate .f.c <ButtonPress-1> -x $x -y $y -when tail
            event generate .f.c <ButtonRelease-1> -x $x -y $y -when tail
        }} $x $y] 0]
    }
    if {$r < 0.8} {
        lassign [point $state] x1 y1
        lassign [point $state] x2 y2
        set steps [integer 1 8]
        return [list "drag $x1 $y1 $x2 $y2 in $steps" [list apply {{x1 y1 x2 y2 n} {
            event generate .f.c <ButtonPress-1> -x $x1 -y $y1 -when tail
            for {set i 1} {$i <= $n} {incr i} {
                set x [expr {$x1 + ($x2 - $x1) * $i / $n}]
                set y [expr {$y1 + ($y2 - $y1) * $i / $n}]
                event generate .f.c <B1-Motion> -x $x -y $y -state 256 -when tail
            }
            event generate .f.c <ButtonRelease-1> -x $x2 -y $y2 -when tail
        }} $x1 $y1 $x2 $y2 $steps] 0]
    }
    if {$r < 0.85} {
        lassign [point $state] x y
        return [list "popup at $x $y" \
            [list event generate .f.c <ButtonPress-3> -x $x -y $y -rootx $x -rooty $y] 0]
    }
    if {$r < 0.95 && [llength $others]} {
        return [window [oneof $others]]
    }
    if {$r < 0.995} {
        return [list "wait" {update} 0]
    }
    list "close the main window" [close .] 1
}

# A canvas point: anywhere, near a corner of a drawn item, or at the middle
# of an item's corners (inside a body, for the body picks).
proc stress::point {state} {
    set w [expr {max(1, [dict get $state width])}]
    set h [expr {max(1, [dict get $state height])}]
    set n [dict get $state items]
    if {$n > 0 && [chance 0.25]} {
        set k [integer 0 [expr {$n - 1}]]
        return [e2e::send [list apply {{k} {
            set c [.f.c coords [lindex [.f.c find all] $k]]
            set m [expr {[llength $c] / 2}]
            if {$m == 0} { return {0 0} }
            set sx 0; set sy 0
            foreach {x y} $c { set sx [expr {$sx + $x}]; set sy [expr {$sy + $y}] }
            list [expr {round($sx / $m)}] [expr {round($sy / $m)}]
        }} $k]]
    }
    if {$n > 0 && [chance 0.5]} {
        set k [integer 0 [expr {$n - 1}]]
        set j [integer 0 1000]
        set dx [integer -4 4]
        set dy [integer -4 4]
        set p [e2e::send [list apply {{k j} {
            set c [.f.c coords [lindex [.f.c find all] $k]]
            set m [expr {[llength $c] / 2}]
            if {$m == 0} { return {0 0} }
            set i [expr {$j % $m}]
            list [expr {round([lindex $c [expr {2 * $i}]])}] \
                 [expr {round([lindex $c [expr {2 * $i + 1}]])}]
        }} $k $j]]
        return [list [expr {[lindex $p 0] + $dx}] [expr {[lindex $p 1] + $dy}]]
    }
    list [integer -5 [expr {$w + 5}]] [integer -5 [expr {$h + 5}]]
}

# The next action for what the program shows. It runs only while the grab
# is where it was seen: a click is redirected once another window takes the
# grab (a dialog that was not shown yet when the program was looked at).
proc stress::choose {state} {
    lassign [choice $state] what script mayend
    set guard "\[grab current .\] eq {[dict get $state grab]}"
    list $what [list if $guard $script] $mayend
}

proc stress::choice {state} {
    if {[dict get $state popup]} {
        set n [dict get $state popupentries]
        if {[chance 0.3] || $n <= 0} {
            return [list "popup: away" {tk::MenuUnpost .f.c.popmenu} 0]
        }
        # Its commands (not separators), each index and label.
        set entries [e2e::send {apply {{} {
            set r {}
            for {set i 0} {$i <= [.f.c.popmenu index end]} {incr i} {
                if {[.f.c.popmenu type $i] eq "command"} {
                    lappend r $i [.f.c.popmenu entrycget $i -label]
                }
            }
            return $r
        }}}]
        if {![llength $entries]} { return [list "popup: away" {tk::MenuUnpost .f.c.popmenu} 0] }
        set k [integer 0 [expr {[llength $entries] / 2 - 1}]]
        lassign [lrange $entries [expr {2 * $k}] [expr {2 * $k + 1}]] i label
        if {$label eq "Exit" && [chance 0.5]} {
            return [list "popup: away" {tk::MenuUnpost .f.c.popmenu} 0]
        }
        return [list "popup: $label" \
            "tk::MenuUnpost .f.c.popmenu; .f.c.popmenu invoke $i" 0]
    }
    set grab [dict get $state grab]
    if {$grab ne ""} {
        foreach t [dict get $state tops] {
            if {[dict get $t path] ne $grab} continue
            if {[string match .dialog* $grab] && [dict get $t class] eq "Dialog"} {
                return [dialog $t]
            }
            return [window $t]
        }
        # A grab on a window not shown (yet): let the program go on.
        return [list "wait for $grab" {update} 0]
    }
    free $state
}

# --------------------------------------------------------------- the walk

# The example data set, and a program started on it in one of the ways a
# user begins: the command file, the two profile files, or dummy profiles.
proc stress::begin {} {
    variable runs
    variable errseen
    set files {}
    foreach f {quarne.prm magnetic.mag gravity.grv example.mod} {
        lappend files $f [e2e::source_file examples/$f]
    }
    # Overlays for the Geology button, a label with Tcl characters too.
    lappend files geology.geo "Qal  2.67 .001      5.0      12.5\n\[\$\]{\"x\"}a     15.0      15.0\n" \
        section.sec "2 1 1\n10 3 1\n20 2 2\n28 4 2\n"
    e2e::start -files $files -limit 100000
    set errseen 0
    incr runs
    set r [expr {rand()}]
    if {$r < 0.5} {
        set how {command quarne.prm}
    } elseif {$r < 0.75} {
        set how {magnetic magnetic.mag gravity gravity.grv}
    } else {
        set how [list startx [integer -10 10] delx [oneof {0.1 0.5 1 2.5}] \
            nobs [integer 2 300] magalt [integer -1 0] grvalt 0 mode [oneof {m g b}]]
    }
    note "start run $runs ($how)"
    e2e::startup $how
}

proc stress::note {text} {
    variable log
    variable verbose
    lappend log $text
    if {$verbose} { puts "  [llength $log]: $text"; flush stdout }
}

# New lines of the program's standard error that report a fault.
proc stress::sanitizer {} {
    variable errseen
    set text [e2e::stderr]
    set new [string range $text $errseen end]
    set errseen [string length $text]
    if {[regexp -line {^.*(ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|Fatal Error:).*$} $new line]} {
        return $line
    }
    return ""
}

proc stress::fail {why} {
    variable failed
    variable seed
    variable log
    set failed $why
    e2e::fail "$why\nseed $seed, [llength $log] actions:"
    set i 0
    foreach a $log { puts "  [incr i]: $a" }
    set err [e2e::stderr]
    if {$err ne ""} { puts "standard error of the program:\n[string range $err end-6000 end]" }
}

# The program has ended: an orderly end after an action that may end it
# starts the next run; anything else is a failure.
proc stress::ended {mayend} {
    variable exits
    # The interpreter may be gone a moment before the process.
    if {[catch {e2e::wait_exit 60} status]} {
        fail "the program stopped answering but did not end"
        return 0
    }
    if {[set line [sanitizer]] ne ""} { fail "sanitizer: $line"; return 0 }
    if {$status ne "0" || !$mayend} {
        fail "the program ended with status $status"
        return 0
    }
    incr exits
    begin
    return 1
}

proc stress::walk {} {
    variable actions
    variable failed
    begin
    variable until
    for {set k 1} {$k <= $actions} {incr k} {
        if {$until && [clock seconds] >= $until} break
        set state [observe]
        if {[dict get $state bgerror] ne ""} {
            fail "background error: [dict get $state bgerror]"; return
        }
        if {[llength [dict get $state errors]]} {
            fail "error in an action's script: [join [dict get $state errors] \n]"; return
        }
        lassign [choose $state] what script mayend
        note $what
        set result [act $script]
        if {$result eq "hang"} {
            fail "no answer within $stress::wait s after the action (hang)"
            return
        }
        if {[set line [sanitizer]] ne ""} { fail "sanitizer: $line"; return }
        if {$result eq "ended" || ![e2e::running]} {
            if {![ended $mayend]} return
        }
    }
    # Leave whatever waits, then end the program in order so that its exit
    # (and a sanitizer's leak check) is part of the walk.
    for {set k 0} {$k < 200} {incr k} {
        set state [observe]
        if {[dict get $state bgerror] ne "" || [llength [dict get $state errors]]} {
            fail "error while ending: [dict get $state bgerror] [dict get $state errors]"
            return
        }
        if {[dict get $state grab] eq "" && ![dict get $state popup]
                && ![dict get $state pick]
                && ![e2e::send {expr {[winfo exists .f.bf6] && [winfo ismapped .f.bf6]}}]} {
            break
        }
        lassign [decline $state] what script
        note "end: $what"
        set r [act $script]
        if {$r ne ""} { fail "no answer while ending the walk ($r)"; return }
    }
    note "end: Exit"
    if {[act {.f.c.popmenu invoke Exit}] ne ""} { fail "no answer after Exit"; return }
    for {set k 0} {$k < 20 && [e2e::running]} {incr k} {
        set state [observe]
        set grab [dict get $state grab]
        if {$grab eq ""} { e2e::pause 50; continue }
        set top [lindex [lmap t [dict get $state tops] {
            if {[dict get $t path] ne $grab} continue; set t
        }] 0]
        set buttons [expr {$top eq "" ? {} : [dict get $top buttons]}]
        set b [button_labelled $buttons [expr {[dict get $top text] eq "Do you really want to exit?" ? "Yes" : "No"}]]
        if {$b eq ""} { set b [lindex $buttons 0] }
        note "end: answer [dict get $top text]"
        if {[act [list $b invoke]] eq "hang"} { fail "no answer while ending"; return }
    }
    set status [e2e::wait_exit 60]
    if {[set line [sanitizer]] ne ""} { fail "sanitizer: $line"; return }
    if {$status ne "0"} { fail "the orderly end gave status $status" }
}

# What a user who declines does with what waits: a window's Cancel, No,
# Close or OK; None in the profile selection; New Bod or Swap when they end
# a pick, else a click; a small drag for a zoom box.
proc stress::decline {state} {
    if {[dict get $state popup]} { return {"popup away" {tk::MenuUnpost .f.c.popmenu}} }
    foreach t [dict get $state tops] {
        set buttons [dict get $t buttons]
        foreach wanted {Cancel No Close OK Ok Dismiss} {
            if {[set b [button_labelled $buttons $wanted]] ne ""} {
                return [list "$wanted in [dict get $t title]" [list $b invoke]]
            }
        }
    }
    if {[e2e::send {expr {[winfo exists .f.bf6] && [winfo ismapped .f.bf6]}}]} {
        return {None {.f.bf6.b607 invoke}}
    }
    foreach b {.f.bf5.b503 .f.bf3.b305} {
        if {[e2e::send [list $b cget -command]] eq {set gvResult2 -1}} {
            return [list "end the pick" [list $b invoke]]
        }
    }
    if {[string match *BoxBegin* [e2e::send {bind .f.c <ButtonPress-1>}]]} {
        return {"zoom box" {
            event generate .f.c <ButtonPress-1> -x 20 -y 20 -when tail
            event generate .f.c <B1-Motion> -x 40 -y 40 -state 256 -when tail
            event generate .f.c <ButtonRelease-1> -x 40 -y 40 -when tail
        }}
    }
    return {click {
        event generate .f.c <ButtonPress-1> -x 5 -y 5 -when tail
        event generate .f.c <ButtonRelease-1> -x 5 -y 5 -when tail
    }}
}

e2e::test "a random walk of $stress::actions actions from seed $stress::seed" {
    stress::walk
}
puts "stress: seed $stress::seed, [llength $stress::log] actions, $stress::runs runs,\
    $stress::exits orderly ends"
e2e::finish
