# The application commands as the GUI script sees them: the 34 of the menus
# exist beside those the canvas popup menu and its keys add, each succeeds
# with an empty result, GvResults checks its arguments, and the three view
# commands switch command echoing off.
#
# Each command is run on flat dummy profiles, and whatever its operation then
# asks (a message box, a dialog, a profile selection, a pick) is declined as
# a user would; the command must still succeed with an empty result. GvExit
# and GvStart1 are left out: declining them ends the program.
source [file join [file dirname [info script]] driver.tcl]

# Declines whatever the command waits for until its outcome is recorded.
proc run_to_end {command} {
    set deadline [expr {[clock milliseconds] + 30000}]
    while {![e2e::send [list info exists ::outcome($command)]]} {
        if {[clock milliseconds] > $deadline} { error "$command did not end" }
        if {[e2e::decline] eq ""} { e2e::pause 20 }
    }
}

e2e::start
e2e::startup

# The commands as the program created them; the main-window test checks
# which button runs which.
set table [e2e::send {info commands Gv*}]

# The commands the canvas popup menu and the main window's keys run that no
# menu button runs: the additions to the menus' commands.
set added [e2e::send {
    set run {}
    for {set i 0} {$i <= [.f.c.popmenu index end]} {incr i} {
        if {[.f.c.popmenu type $i] eq "command"} { lappend run [.f.c.popmenu entrycget $i -command] }
    }
    foreach k [bind .] { lappend run [bind . $k] }
    set buttons {}
    set queue .f
    while {[llength $queue]} {
        set queue [lassign $queue w]
        if {[winfo class $w] eq "Button"} { lappend buttons [$w cget -command] }
        lappend queue {*}[winfo children $w]
    }
    lsort -unique [lmap c $run { if {$c in $buttons || ![string match Gv* $c]} continue; set c }]
}]

e2e::test "the 34 application commands of the menus exist, and the added ones" {
    set menus [lmap c $table { if {$c in $added} continue; set c }]
    e2e::expect 34 [llength $menus]
    foreach c {GvResults GvStart1 GvExit} { e2e::expect $c [e2e::send [list info commands $c]] }
    if {![llength $added]} { e2e::fail "the popup menu and the keys run no command of their own" }
    foreach c $added { e2e::expect $c [e2e::send [list info commands $c]] }
}

e2e::test "each command succeeds with an empty result" {
    foreach command $table {
        if {$command in {GvExit GvStart1 GvResults}} continue
        e2e::send {array unset ::outcome}
        # A command may wait in a nested event loop, so it is started apart
        # and its outcome polled.
        e2e::post [list apply {{c} {set ::outcome($c) [list [catch {$c ignored words} r] $r]}} $command]
        run_to_end $command
        e2e::expect {0 {}} [e2e::send [list set ::outcome($command)]] $command
    }
}

e2e::test "GvResults takes exactly one argument" {
    e2e::expect {} [e2e::send {GvResults {a [b] $c}}]
    e2e::expect_error {GvResults} "Illegal call, should be GvResults <result>"
    e2e::expect_error {GvResults one two} "Illegal call, should be GvResults <result>"
    e2e::expect {} [e2e::send {GvResults {}}]
}

e2e::test "Reset and Window switch command echoing off" {
    foreach command {GvReset GvWindow} {
        e2e::send {set Et_EvalTrace 1}
        e2e::send {array unset ::outcome}
        e2e::post [list apply {{c} {set ::outcome($c) [list [catch $c r] $r]}} $command]
        run_to_end $command
        e2e::expect 0 [e2e::send {set Et_EvalTrace}] $command
    }
}

e2e::test "the start-up command switches command echoing off first" {
    # In a program of its own: the start-up may end the program when declined.
    set other [e2e::start]
    e2e::send {set Et_EvalTrace 1}
    e2e::post GvStart1
    e2e::wait_until {expr {!$Et_EvalTrace}} 20 $other
    e2e::stop $other
}

e2e::finish
