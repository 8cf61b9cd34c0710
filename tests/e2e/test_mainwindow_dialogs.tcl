# The dialog framework every dialog is built on, the help window opened from
# the canvas popup menu, the PostScript print, and the end of the program when
# the main window goes.
source [file join [file dirname [info script]] driver.tcl]

# A modal dialog as the dialog procedures build one: rows in the information
# frame, the answer written into a variable, destroyed after the wait. It
# records what the window looked like right after the wait.
set modal {apply {{var} {
    set w [dialog_create Dialog]
    wm title $w "Answer $var"
    label [dialog_info $w].l -text "Question for $var"
    pack [dialog_info $w].l
    button [dialog_controls $w].ok -text OK -command [list set ::$var 1]
    pack [dialog_controls $w].ok
    dialog_wait $w $var
    set ::after($var) [list $w [wm state $w] [grab current .]]
    destroy $w
}}}

set main [e2e::start -files [list print.ps "an earlier print\n"]]
e2e::startup

e2e::test "dialog_create builds a toplevel of information, separator and controls" {
    set w [e2e::send {dialog_create Dialog}]
    e2e::expect .dialog1 $w
    e2e::expect {Dialog Dialog .} [e2e::send {list [winfo class .dialog1] [wm title .dialog1] [wm group .dialog1]}]
    e2e::expect {.dialog1.info .dialog1.controls} \
        [e2e::send {list [dialog_info .dialog1] [dialog_controls .dialog1]}]
    e2e::expect {.dialog1.info .dialog1.sep .dialog1.controls} [e2e::send {pack slaves .dialog1}]
    set info [dict remove [e2e::send {pack info .dialog1.info}] -in]
    e2e::expect {1 both 4 4} [dict values [dict filter $info key -expand -fill -padx -pady]] "information frame"
    e2e::expect {2 1 sunken x 4} [e2e::send {list [.dialog1.sep cget -height] [.dialog1.sep cget -borderwidth] \
        [.dialog1.sep cget -relief] [dict get [pack info .dialog1.sep] -fill] [dict get [pack info .dialog1.sep] -pady]}] "separator"
    set controls [e2e::send {pack info .dialog1.controls}]
    e2e::expect {x 4 4} [list [dict get $controls -fill] [dict get $controls -padx] [dict get $controls -pady]] "controls frame"
    e2e::expect brelflag.ico [e2e::send {wm iconbitmap .dialog1}]
    e2e::send {destroy .dialog1}

    # The rows built before the program is idle again set the minimum size.
    e2e::send {set w [dialog_create Dialog]; label $w.info.l -text "A row of some width"; pack $w.info.l}
    e2e::wait_until {expr {[lindex [wm minsize .dialog1] 0] > 100}}
    e2e::expect [e2e::send {list [winfo reqwidth .dialog1] [winfo reqheight .dialog1]}] \
        [e2e::send {wm minsize .dialog1}] "minimum size"
    e2e::send {destroy .dialog1}
}

e2e::test "two dialogs open at once get .dialog1 and .dialog2; the first free name is reused" {
    e2e::expect .dialog1 [e2e::send {dialog_create Dialog}]
    e2e::expect .dialog2 [e2e::send {dialog_create Dialog}]
    e2e::send {destroy .dialog1}
    e2e::expect .dialog1 [e2e::send {dialog_create Other}]
    e2e::expect Other [e2e::send {winfo class .dialog1}]
    e2e::expect .named [e2e::send {dialog_create Dialog .named}]
    e2e::send {destroy .dialog1 .dialog2 .named}
}

e2e::test "dialog_wait is modal beside the main window and returns when its variable is written" {
    e2e::send {unset -nocomplain ::first ::second ::after}
    e2e::post [list {*}$::modal first]
    e2e::wait_until {expr {[grab current .] eq ".dialog1"}}
    e2e::expect normal [e2e::send {wm state .dialog1}]
    e2e::expect [e2e::send {list [expr {[winfo rootx .] + 50}] [expr {[winfo rooty .] + 50}]}] \
        [e2e::send {list [winfo rootx .dialog1] [winfo rooty .dialog1]}] "50 pixels right of and below the main window"
    e2e::expect modalDialog [lindex [e2e::send {bindtags .dialog1}] 0]
    e2e::expect local [e2e::send {grab status .dialog1}]

    # A second dialog over the first takes the grab and hands it back.
    e2e::post [list {*}$::modal second]
    e2e::wait_until {expr {[grab current .] eq ".dialog2"}}
    e2e::send {.dialog2.controls.ok invoke}
    e2e::wait_until {info exists ::after(second)}
    e2e::expect {.dialog2 withdrawn .dialog1} [e2e::send {set ::after(second)}] "after the inner wait"
    e2e::expect 0 [e2e::send {winfo exists .dialog2}]
    e2e::expect 0 [e2e::send {info exists ::after(first)}] "the outer dialog still waits"

    e2e::send {.dialog1.controls.ok invoke}
    e2e::wait_until {info exists ::after(first)}
    e2e::expect {.dialog1 withdrawn {}} [e2e::send {set ::after(first)}] "after the outer wait"
    e2e::expect {} [e2e::send {grab current .}]
    e2e::expect {} [e2e::post_errors] "errors of the dialogs"
}

e2e::test "dialog_safeguard adds modalDialog once, and a press brings the dialog back" {
    set w [e2e::send {dialog_create Dialog}]
    e2e::send [list dialog_safeguard $w]
    e2e::send [list dialog_safeguard $w]
    set tags [e2e::send [list bindtags $w]]
    e2e::expect [list modalDialog $w Dialog all] $tags
    e2e::send [list wm withdraw $w]
    e2e::send [list event generate $w <ButtonPress-1>]
    e2e::expect normal [e2e::send [list wm state $w]]
    e2e::send [list destroy $w]
}

set helpText [string map [list \r\n \n] [e2e::source_file ui/quarne.hlp]]

e2e::test "Help opens a read-only window with the help text in its columns" {
    e2e::send {.f.c.popmenu invoke Help}
    e2e::wait_window .dialog1
    e2e::expect {Textdisplay {Quarne Help}} [e2e::send {list [winfo class .dialog1] [wm title .dialog1]}]
    set t .dialog1.info.text
    e2e::expect $::helpText [e2e::send [list $t get 1.0 end-1c]] "help text"
    e2e::expect [list 1.0 [e2e::send [list $t index end-1c]]] [e2e::send [list $t tag ranges typewriter]] "typewriter throughout"
    e2e::expect {disabled word 90 30} [e2e::send [list apply {{t} {
        list [$t cget -state] [$t cget -wrap] [$t cget -width] [$t cget -height]}} $t]]
    e2e::expect none [e2e::send [list $t tag cget typewriter -wrap]] "no wrapping of columns"
    e2e::expect_match *courier-medium-r-normal--*-120-* [e2e::send [list $t tag cget typewriter -font]]
    e2e::expect_match *helvetica-bold-r-normal--*-120-* [e2e::send [list $t tag cget heading -font]]
    e2e::expect {6 0.2i} [e2e::send [list apply {{t} {
        list [$t tag cget normal -spacing1] [$t tag cget heading -spacing1]}} $t]]
    e2e::expect_match *helvetica-medium-o-normal--*-120-* [e2e::send [list $t tag cget italic -font]]
    e2e::expect_match *helvetica-bold-r-normal--*-120-* [e2e::send [list $t tag cget bold -font]]
    e2e::expect {.dialog1.info.sbar .dialog1.info.text} [e2e::send {pack slaves .dialog1.info}]
    e2e::expect Dismiss [e2e::send {.dialog1.controls.dismiss cget -text}]
    e2e::expect .dialog1.controls.dismiss [e2e::send {focus -lastfor .dialog1}]
    e2e::expect {} [e2e::send {grab current .}] "not modal"

    # Typing into the text changes nothing.
    e2e::send [list $t insert end "typed"]
    e2e::expect $::helpText [e2e::send [list $t get 1.0 end-1c]] "read-only"
}

e2e::test "Help twice shows two windows; Dismiss and the space bar close them" {
    e2e::send {.f.c.popmenu invoke Help}
    e2e::wait_window .dialog2
    e2e::expect $::helpText [e2e::send {.dialog2.info.text get 1.0 end-1c}]
    e2e::send {.dialog1.controls.dismiss invoke}
    e2e::expect {0 1} [e2e::send {list [winfo exists .dialog1] [winfo exists .dialog2]}]
    e2e::wait_window .dialog2.controls.dismiss
    e2e::send {focus -force .dialog2.controls.dismiss; event generate .dialog2.controls.dismiss <KeyPress-space>; event generate .dialog2.controls.dismiss <KeyRelease-space>}
    e2e::wait_until {expr {![winfo exists .dialog2]}}
}

# The print without its creation date, which changes from print to print.
proc print_body {{handle ""}} {
    regsub -line -all {^%%CreationDate:.*$} [e2e::workfile print.ps $handle] {} body
    return $body
}

set picture {
    .f.c create line 5 5 630 470 -fill red
    .f.c create text 600 450 -text corner -fill white
}

e2e::test "Print to print.ps replaces print.ps with the whole canvas" {
    e2e::expect "an earlier print\n" [e2e::workfile print.ps]
    e2e::send {.f.c delete all}
    e2e::send $::picture
    e2e::send {.f.c.popmenu invoke {Print to print.ps}}
    set shown [print_body]
    e2e::expect_match "%!PS-Adobe*" $shown
    e2e::expect_match "*(corner)*" $shown "text near the far corner"
    e2e::expect_match "*%%BoundingBox:*" $shown
    e2e::send {.f.c delete all}

    # A program whose window was never shown (it waits in the start-up
    # dialog) prints the same picture.
    set hidden [e2e::start]
    e2e::wait_until {expr {[grab current .] ne ""}} 30 $hidden
    e2e::expect withdrawn [e2e::send {wm state .} $hidden]
    e2e::send $::picture $hidden
    e2e::send {.f.c.popmenu invoke {Print to print.ps}} $hidden
    e2e::expect $shown [print_body $hidden] "print of a window never shown"
    e2e::stop $hidden
    set ::e2e::current $::main
}

e2e::test "Cancel, closing the start-up dialog or destroying the main window under it ends the program with status 0" {
    # The main window is withdrawn while the dialog waits, so the dialog is
    # the way a user destroys it then.
    # Destroying "." by other means (a script, the console) ends it the same.
    foreach how {{$d.controls.cancel invoke} {uplevel #0 [wm protocol $d WM_DELETE_WINDOW]}
                 {destroy .}} {
        set early [e2e::start]
        e2e::wait_until {expr {[grab current .] ne ""}} 30 $early
        set d [e2e::send {grab current .} $early]
        e2e::expect Quarne [e2e::title $d $early] "the start-up dialog holds the grab"
        e2e::post [list apply [list d $how] $d] $early
        e2e::expect 0 [e2e::wait_exit 20 $early] $how
        e2e::expect {} [e2e::stdout $early] "standard output after $how"
        e2e::expect {} [e2e::stderr $early] "standard error after $how"
    }
    set ::e2e::current $::main
}

e2e::test "destroying the main window during a pick ends the program with status 0" {
    e2e::post {PickCor}
    e2e::wait_until {expr {[bind .f.c <ButtonRelease-1>] ne ""}}
    e2e::post {destroy .}
    e2e::expect 0 [e2e::wait_exit 20]
}

e2e::finish
