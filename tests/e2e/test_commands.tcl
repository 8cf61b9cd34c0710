# The application commands as the GUI script sees them: all 34 exist, each
# succeeds with an empty result, GvResults checks its arguments, and the
# three view commands switch command echoing off.
#
# Each command is run with no data loaded. GvExit and GvStart1 are left out:
# they end the program or run the start-up dialog once their operations exist.
# When another operation gains a dialog or a pick, answer it here (post the
# command, then drive the dialog) rather than dropping the command.
source [file join [file dirname [info script]] driver.tcl]

set table {
    GvExit GvSave GvWerner GvAutocor GvLocwav GvHgrad GvAnsig1 GvExtEul GvEuler GvMSW
    GvCalc GvProp GvNewCor GvMovCor GvDelCor GvDelBod GvNewBod GvNewMod GvEditMod GvSwap
    GvItGrav GvUpCont GvClearProf GvSpline GvPsdGrv GvPsdMag GvRedPol GvTerrace GvClear
    GvGeology GvReset GvWindow GvResults GvStart1
}

e2e::start

e2e::test "the 34 application commands exist" {
    e2e::expect 34 [llength $table] "table"
    e2e::expect [lsort $table] [lsort [e2e::send {info commands Gv*}]]
}

e2e::test "each command succeeds with an empty result" {
    foreach command $table {
        if {$command in {GvExit GvStart1 GvResults}} continue
        e2e::send {array unset ::outcome}
        # A command may wait in a nested event loop, so it is started apart
        # and its outcome polled.
        e2e::post [list apply {{c} {set ::outcome($c) [list [catch {$c ignored words} r] $r]}} $command]
        e2e::wait_until [list info exists ::outcome($command)] 20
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
        e2e::wait_until [list info exists ::outcome($command)] 20
        e2e::expect 0 [e2e::send {set Et_EvalTrace}] $command
    }
}

e2e::finish
