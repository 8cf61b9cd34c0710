# The built-in files as the running program's scripts see them: found by any
# letter case, readable without a disk file, served read-only, hidden by a
# later registration; disk files of other names read as usual.
source [file join [file dirname [info script]] driver.tcl]

e2e::start -files [list notes.txt "on the disk\n"]

e2e::test "names are found in any letter case" {
    e2e::expect 1 [e2e::send {file exists QUARNE.TCL}]
    e2e::expect 1 [e2e::send {file readable Quarne.Tcl}]
    e2e::expect [e2e::send {file size quarne.tcl}] [e2e::send {file size QUARNE.TCL}]
    e2e::expect 1 [e2e::send {file exists builtin:/console.tcl}]
    e2e::send {Et_NewBuiltinFile probe/Sourced.tcl {set ::sourcedProbe [info level]}}
    e2e::expect 0 [e2e::send {source PROBE\\SOURCED.TCL; set ::sourcedProbe}]
}

e2e::test "the help text is there without a disk file" {
    e2e::expect 0 [e2e::workfile_exists quarne.hlp] "disk file"
    e2e::expect 1 [e2e::send {file exists quarne.hlp}]
    e2e::expect 0 [e2e::send {file writable quarne.hlp}]
    set f [e2e::send {set f [open quarne.hlp w]}]
    e2e::expect_match etbi_*_* $f "channel name"
    e2e::send [list fconfigure $f -translation binary]
    e2e::expect [e2e::source_file ui/quarne.hlp] [e2e::send [list read $f]] "help text"
    e2e::expect_error [list puts $f more]
    e2e::send [list close $f]
}

e2e::test "seeks are clamped to the file" {
    set size [e2e::send {file size quarne.hlp}]
    set f [e2e::send {open quarne.hlp}]
    e2e::send [list seek $f -10 start]
    e2e::expect 0 [e2e::send [list tell $f]] "before the start"
    e2e::send [list seek $f [expr {$size + 50}] start]
    e2e::expect $size [e2e::send [list tell $f]] "beyond the end"
    e2e::expect {} [e2e::send [list read $f]] "read at the end"
    e2e::send [list close $f]
}

e2e::test "a disk file of another name is read from the disk" {
    e2e::expect "on the disk\n" [e2e::send {set f [open notes.txt]; set t [read $f]; close $f; set t}]
}

e2e::test "the console script is built in" {
    e2e::expect [e2e::source_file ui/console.tcl] \
        [e2e::send {set f [open builtin:/console.tcl]; fconfigure $f -translation binary; set t [read $f]; close $f; set t}]
}

e2e::test "a later registration of an equal name hides the earlier file" {
    e2e::send {Et_NewBuiltinFile probe.txt one}
    e2e::send {Et_NewBuiltinFile PROBE.TXT two}
    e2e::expect two [e2e::send {set f [open probe.txt]; set t [read $f]; close $f; set t}]
    e2e::send {Et_NewBuiltinFile Quarne.HLP {replacement help}}
    e2e::expect {replacement help} [e2e::send {set f [open quarne.hlp]; set t [read $f]; close $f; set t}]
}

e2e::test "an error in a built-in script names the file and line" {
    e2e::send {Et_NewBuiltinFile broken.tcl "set a 1\nset b 2\nno_such_command here\n"}
    e2e::expect_error {source broken.tcl} {invalid command name "no_such_command"}
    e2e::expect_match "*no_such_command here\"\n    (file \"broken.tcl\" line 3)\n*" \
        [e2e::send {set errorInfo}]
}

e2e::finish
