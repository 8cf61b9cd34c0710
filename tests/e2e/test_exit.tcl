# The Exit button of the opening menu: No returns to the program, Yes ends it
# with status 0 after one question and an empty console line (no model, no
# calculated or derived profiles), closing quarne.dep.
source [file join [file dirname [info script]] driver.tcl]

# Presses Exit and waits for its question; returns what the box shows.
proc exitquestion {} {
    e2e::post {.f.bf1.b107 invoke}
    e2e::wait_window .msg
    e2e::wait_until {expr {[grab current .] eq ".msg"}}
    e2e::send {list [wm title .msg] [.msg.msg cget -text] [.msg.button0 cget -text] \
        [.msg.button1 cget -text] [winfo exists .msg.button2] \
        [.msg.button0 cget -default]}
}

e2e::start
e2e::startup

e2e::test "the question is a Yes No box with Yes the default" {
    e2e::expect {Quarne {Do you really want to exit?} Yes No 0 active} [exitquestion]
    e2e::post {.msg.button1 invoke}
}

e2e::test "No returns to the program" {
    e2e::wait_until {expr {![winfo exists .msg]}}
    e2e::expect 1 [e2e::running]
    e2e::expect {.f.c .f.bf1} [e2e::send {pack slaves .f}]
    e2e::expect 1 [e2e::send {winfo ismapped .f.bf1.b107}]
    e2e::expect {} [e2e::post_errors] "errors of Exit and No"
    e2e::expect 1 [llength [split [string trim [e2e::workfile quarne.dep]] \n]] "quarne.dep holds its header"
}

e2e::test "Yes ends the program with status 0 after an empty console line" {
    exitquestion
    e2e::post {.msg.button0 invoke}
    e2e::expect 0 [e2e::wait_exit 20]
    e2e::expect "\n" [e2e::stdout]
    e2e::expect_match "*X*Y*dist*elev*depth*function*OMstrike*OMdip*GMSdip*physprop*si*index*method*source*target\n" \
        [e2e::workfile quarne.dep] "quarne.dep closed with its header"
}

e2e::finish
