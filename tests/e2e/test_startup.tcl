# What the host sets up before and around the GUI script: the command line
# variables, the icon bitmap, the message box, the last-resort error reporter,
# command echoing, and the end of the process when "." is destroyed.
# (Changing into the directory given as first argument is the GUI script's
# start-up work and is checked with the main window's scenarios.)
source [file join [file dirname [info script]] driver.tcl]

set other [e2e::tempdir]
set main [e2e::start -args [list $other 12]]
e2e::startup

e2e::test "the command line is published" {
    e2e::expect [list $other 12] [e2e::send {set argv}]
    e2e::expect 2 [e2e::send {set argc}]
    e2e::expect_match */$main [e2e::send {set argv0}]
    e2e::expect 0 [e2e::send {set tcl_interactive}]
    e2e::expect 3.11 [e2e::send {set et_version}]
}

e2e::test "without arguments argv is empty" {
    set bare [e2e::start]
    e2e::expect {} [e2e::send {set argv}]
    e2e::expect 0 [e2e::send {set argc}]
    e2e::stop $bare
}

e2e::test "destroying the main window ends the program with status 0" {
    # The binding comes with the event loop, after the GUI script's start-up.
    set victim [e2e::start]
    e2e::startup
    e2e::expect_match {*if {"%W"=="."} exit*} [e2e::send {bind . <Destroy>}]
    e2e::post {destroy .}
    e2e::expect 0 [e2e::wait_exit 20 $victim]
}

e2e::test "brelflag.ico is the icon bitmap" {
    e2e::expect {} [e2e::send {wm iconbitmap . brelflag.ico}]
    e2e::expect brelflag.ico [e2e::send {wm iconbitmap .}]
    e2e::send {toplevel .iconcheck; label .iconcheck.l -bitmap brelflag.ico; pack .iconcheck.l; update idletasks}
    e2e::expect 1 [e2e::send {expr {[winfo reqwidth .iconcheck.l] >= 32 && [winfo reqheight .iconcheck.l] >= 32}}]
    e2e::send {destroy .iconcheck}
}

e2e::test "Et_MessageBox shows a modal box with its defaults and returns empty" {
    e2e::post {set ::box [list [catch Et_MessageBox r] $r]}
    e2e::wait_window .__tk__messagebox
    e2e::expect Message... [e2e::title .__tk__messagebox]
    e2e::expect "(Empty Message)" [e2e::send {.__tk__messagebox.msg cget -text}]
    e2e::invoke .__tk__messagebox.ok
    e2e::wait_until {info exists ::box}
    e2e::expect {0 {}} [e2e::send {set ::box}]

    e2e::post {set ::box2 [list [catch {Et_MessageBox Caption {Some [text]} ignored words} r] $r]}
    e2e::wait_window .__tk__messagebox
    e2e::expect Caption [e2e::title .__tk__messagebox]
    e2e::expect "Some \[text\]" [e2e::send {.__tk__messagebox.msg cget -text}]
    e2e::invoke .__tk__messagebox.ok
    e2e::wait_until {info exists ::box2}
    e2e::expect {0 {}} [e2e::send {set ::box2}]
}

e2e::test "command echoing prints each formatted command and its result" {
    e2e::send {set Et_EvalTrace 1}
    e2e::post {Et_MessageBox Traced {a "quoted" $word}}
    e2e::wait_window .__tk__messagebox
    e2e::invoke .__tk__messagebox.ok
    e2e::wait_until {expr {![winfo exists .__tk__messagebox]}}
    e2e::send {set Et_EvalTrace 0}
    e2e::wait_until {expr 1}
    set out [e2e::stdout]
    e2e::expect_contains "tk_messageBox -icon error -type ok -title \"Traced\" -message \"a \\\"quoted\\\" \\\$word\"\n0 ok\n" $out
}

e2e::test "a background error goes to Tk's bgerror and the program goes on" {
    e2e::post {Et_Bgerror {something broke}}
    e2e::wait_window .bgerrorDialog
    e2e::invoke .bgerrorDialog.ok
    e2e::wait_until {expr {![winfo exists .bgerrorDialog]}}
    e2e::expect 1 [e2e::running]
}

e2e::test "without a working bgerror the error info is shown and the program ends" {
    set last [e2e::start]
    e2e::send {proc bgerror args { error "no reporter" }; catch {error "first failure"}}
    e2e::post {Et_Bgerror boom}
    e2e::wait_window .__tk__messagebox 10 $last
    e2e::expect Error [e2e::title .__tk__messagebox $last]
    e2e::expect_match "first failure\n    while executing*" [e2e::send {.__tk__messagebox.msg cget -text} $last]
    e2e::invoke .__tk__messagebox.ok $last
    e2e::expect 0 [e2e::wait_exit 20 $last]
}

e2e::finish
