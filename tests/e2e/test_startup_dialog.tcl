# The start-up dialog as the user meets it: its rows, presets and focus, its
# Help box, its file browsers, Return with nothing filled in, a refused
# answer that brings the dialog back with the user's choices, and Cancel and
# the window's close, which end the program.
source [file join [file dirname [info script]] driver.tcl]
source [file join [file dirname [info script]] dialog_reader.tcl]

set startup {
    {{label "Command File" 16} {entry gvResult1 50} {button Browse 10}}
    {{label Iplotr 16} {radio gvResult2 {10 10 11 11 12 12 13 13 14 14 15 15} row}}
    {{label Background 16} {radio gvResult3 {Black 1 White -1} row}}
    {{label "Magnetic Profile File" 16} {entry gvResult4 50} {button Browse 10}}
    {{label "Gravity Profile File" 16} {entry gvResult5 50} {button Browse 10}}
    {{label Startx 16} {entry gvResult6 10} {label Delx 5} {entry gvResult7 10}
     {label Nobs 5} {entry gvResult8 10}}
    {{label Magalt 16} {entry gvResult9 10} {label Grvalt 5} {entry gvResult10 10}}
    {{label Mode 16} {radio gvResult11 {mag m grav g both b} row}}
}

set help "To begin gravity and magnetic profile modeling, you can:
(1) enter parameters through a namelist command file,
(2) select iplotr and enter a gravity and/or magnetic profile file, or
(3) select iplotr and mode and enter startx, delx, nobs, magalt, grvalt.
"

# The answers as the dialog holds them: the twelve variables.
proc answers {} {
    e2e::send {lmap i {1 2 3 4 5 6 7 8 9 10 11 12} {
        expr {[info exists ::gvResult$i] ? [set ::gvResult$i] : "(none)"}
    }}
}

# The working directory is given on the command line with canvas code 12.
set work [e2e::tempdir]
foreach name {cmd.prm m.mag g.grv} {
    close [open [file join $work $name] w]
}
e2e::start -args [list $work 12] -dir $work
dlg::wait_modal .dialog1

e2e::test "the start-up dialog: title, rows, buttons and form" {
    e2e::expect Quarne [e2e::send {wm title .dialog1}]
    e2e::expect [dlg::fitted $::startup] [dlg::layout .dialog1]
    e2e::expect {} [dlg::faults .dialog1]
    e2e::expect {OK Cancel Help} [dlg::controls .dialog1]
    e2e::expect withdrawn [e2e::send {wm state .}] "main window"
}

e2e::test "presets: the code from the command line, Black and both; focus in the command file" {
    # Tk creates the variables of the entries empty.
    e2e::expect {{} 12 1 {} {} {} {} {} {} {} b (none)} [answers]
    e2e::expect {0 0 1 0 0 0} [e2e::send {lmap b [pack slaves .dialog1.info.r2.rb] {
        expr {[$b cget -value] eq $::gvResult2}}}] "selected code"
    e2e::expect .dialog1.info.r1.e1 [e2e::send {focus -lastfor .dialog1}]
}

e2e::test "Help shows the four lines in an information box with one OK button" {
    e2e::invoke .dialog1.controls.help
    set box .dialog1.__tk__messagebox
    dlg::wait_modal $box
    e2e::expect "Quarne Help" [e2e::send [list wm title $box]]
    e2e::expect $help [e2e::send [list $box.msg cget -text]]
    e2e::expect ::tk::icons::information [e2e::send [list $box.bitmap cget -image]]
    e2e::expect {OK} [e2e::send [list apply {{box} {
        lmap b [winfo children $box] {
            expr {[winfo class $b] in {Button TButton} ? [$b cget -text] : [continue]}
        }}} $box]]
    e2e::send [list $box.ok invoke]
    dlg::wait_modal .dialog1
}

e2e::test "the browsers open in the working directory with their types and move the focus on" {
    foreach {row var title types name next} [list \
            r1 gvResult1 "Command File" {.prm .cmd .txt} cmd.prm .dialog1.info.r2.rb.b1 \
            r4 gvResult4 "Magnetic Profile File" {.pro .mag .mvl .txt} m.mag .dialog1.info.r5.e1 \
            r5 gvResult5 "Gravity Profile File" {.pro .grv .mvl .txt} g.grv .dialog1.info.r6.e1] {
        set got [dlg::browse .dialog1 $row $var $name]
        e2e::expect [dict create title $title types [dlg::shown_types $types] \
            kind open dir $work value [file join $work $name] focus $next] $got $title
    }
    # A cancelled browser leaves its field empty.
    e2e::expect "" [dict get [dlg::browse .dialog1 r1 gvResult1 ""] value] "cancelled"
    e2e::send {set gvResult1 ""; set gvResult4 ""; set gvResult5 ""}
}

e2e::test "Return with all fields empty answers OK with code 12, Black and both" {
    e2e::expect {{} 12 1 {} {} {} {} {} {} {} b (none)} [answers]
    # The answers as they stand when OK is written.
    e2e::send {trace add variable ::gvResult12 write {apply {args {
        lappend ::okAnswers [lmap i {2 3 11 12} {set ::gvResult$i}]}}}}
    dlg::press_return .dialog1.info.r1.e1
    # Without profiles the empty dummy values are refused, and the dialog
    # comes back.
    e2e::expect {Quarne {Nobs must lie between 2 and 4096.}} [dlg::message]
    dlg::wait_modal .dialog1
    e2e::expect {{12 1 b 1}} [e2e::send {set ::okAnswers}]
    e2e::expect 0 [e2e::workfile_exists quarne.dep] "nothing written"
}

e2e::test "a refused answer brings the dialog back with the user's choices kept" {
    # Code 11 on white, gravity only, a gravity file that is not there;
    # Return pressed on the background buttons.
    e2e::send {.dialog1.info.r2.rb.b2 invoke; .dialog1.info.r3.rb.b2 invoke; .dialog1.info.r8.rb.b2 invoke}
    e2e::send {.dialog1.info.r5.e1 insert 0 absent.grv; .dialog1.info.r6.e1 insert 0 2.5}
    dlg::press_return .dialog1.info.r3.rb.b2
    e2e::expect {Quarne {Cannot open the gravity profile file absent.grv.}} [dlg::message]
    dlg::wait_modal .dialog1
    e2e::expect {{} 11 -1 {} absent.grv 2.5 {} {} {} {} g 1} [answers]
    e2e::expect {0 1 0 0 0 0} [e2e::send {lmap b [pack slaves .dialog1.info.r2.rb] {
        expr {[$b cget -value] eq $::gvResult2}}}] "the code chosen"
    e2e::expect .dialog1.info.r1.e1 [e2e::send {focus -lastfor .dialog1}]
    e2e::expect withdrawn [e2e::send {wm state .}] "main window"
    e2e::expect 0 [e2e::workfile_exists quarne.dep] "nothing written"
}

e2e::test "Cancel ends the program with status 0 and writes nothing" {
    e2e::invoke .dialog1.controls.cancel
    e2e::expect 0 [e2e::wait_exit 20]
    e2e::expect 0 [e2e::workfile_exists quarne.dep]
    e2e::expect 0 [e2e::workfile_exists quarne.log]
}

e2e::test "closing the start-up dialog ends the program with status 0" {
    e2e::start
    dlg::wait_modal .dialog1
    e2e::expect {10 1 b} [e2e::send {list $gvResult2 $gvResult3 $gvResult11}] "code 10 by default"
    dlg::close .dialog1
    e2e::expect 0 [e2e::wait_exit 20]
    e2e::expect 0 [string match -nocase *error* [e2e::stderr]] "no error reported: [e2e::stderr]"
}

e2e::finish
