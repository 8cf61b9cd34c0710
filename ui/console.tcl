# console.tcl: an interactive Tcl console window.
#
# Sourcing this file only defines the console: procedures; the program does
# not open a console itself. To get one:
#
#     source builtin:/console.tcl
#     console:create ?window? ?prompt? ?title?
#
# The window has a File menu (Close, Exit), an Edit menu (Cut, Copy, Paste,
# Clear Screen, Source..., Save As...) and a text area. Commands are typed
# after the prompt and run at global level when Return completes them; Up and
# Down walk through the command history. Text before the prompt is the
# console's record and cannot be edited. While a typed command runs, what it
# writes with puts to stdout or stderr appears in the console.

# Bindings of the console's text, ahead of the Text class.
bind Console <Return> {console:enter %W; break}
bind Console <KP_Enter> {console:enter %W; break}
bind Console <Up> {console:history %W -1; break}
bind Console <Down> {console:history %W 1; break}
bind Console <KeyPress> {console:key %W %A}
bind Console <<Paste>> {console:paste %W; break}
bind Console <Destroy> {console:destroyed %W}

proc console:create {{w .console} {prompt "% "} {title "Console"}} {
    if {[winfo exists $w]} {
        wm deiconify $w
        raise $w
        return $w
    }
    set t $w.text
    upvar #0 console:state$t st
    array unset st
    set st(prompt) $prompt
    set st(history) {}
    set st(hpos) 0
    set st(pending) ""

    toplevel $w
    wm title $w $title
    wm iconname $w $title

    menu $w.menubar -tearoff 0
    $w configure -menu $w.menubar
    menu $w.menubar.file -tearoff 0
    $w.menubar add cascade -label "File" -underline 0 -menu $w.menubar.file
    $w.menubar.file add command -label "Close" -underline 0 \
        -command [list destroy $w]
    $w.menubar.file add command -label "Exit" -underline 1 -command exit
    menu $w.menubar.edit -tearoff 0
    $w.menubar add cascade -label "Edit" -underline 0 -menu $w.menubar.edit
    $w.menubar.edit add command -label "Cut" -underline 2 \
        -command [list console:cut $t]
    $w.menubar.edit add command -label "Copy" -underline 0 \
        -command [list console:copy $t]
    $w.menubar.edit add command -label "Paste" -underline 0 \
        -command [list console:paste $t]
    $w.menubar.edit add separator
    $w.menubar.edit add command -label "Clear Screen" -underline 1 \
        -command [list console:clear $t]
    $w.menubar.edit add command -label "Source..." -underline 0 \
        -command [list console:source $t]
    $w.menubar.edit add command -label "Save As..." -underline 5 \
        -command [list console:saveas $t]

    scrollbar $w.sbar -command [list $t yview]
    text $t -width 80 -height 24 -wrap char -font TkFixedFont \
        -yscrollcommand [list $w.sbar set]
    pack $w.sbar -side right -fill y
    pack $t -side left -expand yes -fill both
    $t tag configure error -foreground red
    $t tag configure output -foreground blue
    bindtags $t [list $t Console Text $w all]

    # From here on $t is a filter that refuses edits before the prompt; the
    # console writes its record through the real widget command.
    rename $t console:widget$t
    interp alias {} $t {} console:filter $t

    console:redirect
    console:prompt $t
    focus $t
    return $w
}

# The real text widget command behind a console's filter.
proc console:real {t} {
    return console:widget$t
}

# Edits from the bindings and the clipboard may only touch the input, which
# starts at the mark limit. A deletion that reaches back before it keeps the
# record and removes only the input part.
proc console:filter {t cmd args} {
    set real [console:real $t]
    switch -- $cmd {
        insert {
            if {[$real compare [lindex $args 0] < limit]} {
                return
            }
        }
        delete - replace {
            set first [lindex $args 0]
            if {[$real compare $first < limit]} {
                if {[llength $args] < 2} {
                    return
                }
                set last [lindex $args 1]
                if {[$real compare $last <= limit]} {
                    return
                }
                set args [lreplace $args 0 0 limit]
            }
        }
    }
    return [uplevel 1 [list $real $cmd {*}$args]]
}

proc console:destroyed {t} {
    catch {interp alias {} $t {}}
    upvar #0 console:state$t st
    array unset st
}

# Typing while the cursor stands in the record moves it to the input.
proc console:key {t char} {
    if {$char eq ""} {
        return
    }
    set real [console:real $t]
    if {[$real compare insert < limit]} {
        $real mark set insert end
    }
    # A selection reaching into the record would be replaced by the key.
    if {[llength [$real tag ranges sel]]
            && [$real compare sel.first < limit]} {
        $real tag remove sel 1.0 end
    }
}

proc console:prompt {t} {
    upvar #0 console:state$t st
    set real [console:real $t]
    $real insert end $st(prompt)
    $real mark set limit "end - 1 char"
    $real mark gravity limit left
    $real mark set insert end
    $real see end
}

# Writes text into the record; input typed meanwhile stays after it.
proc console:write {t text {tag output}} {
    set real [console:real $t]
    $real insert limit $text $tag
    $real mark set limit "limit + [string length $text] chars"
    $real see end
}

# Return: run the input if it is a complete command, else go on reading it
# on the next line.
proc console:enter {t} {
    upvar #0 console:state$t st
    set real [console:real $t]
    set command [$real get limit "end - 1 char"]
    $real mark set insert end
    $real insert end "\n"
    $real see end
    if {![info complete $command]} {
        return
    }
    $real mark set limit "end - 1 char"
    if {[string trim $command] ne ""} {
        lappend st(history) $command
    }
    set st(hpos) [llength $st(history)]
    set st(pending) ""
    console:evaluate $t $command
    if {[winfo exists $t]} {
        console:prompt $t
    }
}

# The console exists to run what its user types: the command runs at global
# level, and its result or error message is written below it.
proc console:evaluate {t command} {
    global console:target
    set outer [expr {[info exists console:target] ? ${console:target} : ""}]
    set console:target $t
    set code [catch {uplevel #0 $command} result]
    set console:target $outer
    if {![winfo exists $t]} {
        return
    }
    if {$code == 1} {
        console:write $t "$result\n" error
    } elseif {$result ne ""} {
        console:write $t "$result\n" {}
    }
}

# Up (-1) and Down (+1) replace the input with an earlier or later command;
# stepping past the newest brings back what was being typed.
proc console:history {t step} {
    upvar #0 console:state$t st
    set real [console:real $t]
    set n [llength $st(history)]
    set pos [expr {$st(hpos) + $step}]
    if {$pos < 0 || $pos > $n} {
        bell
        return
    }
    if {$st(hpos) == $n} {
        set st(pending) [$real get limit "end - 1 char"]
    }
    set st(hpos) $pos
    if {$pos == $n} {
        set entry $st(pending)
    } else {
        set entry [lindex $st(history) $pos]
    }
    $real delete limit end
    $real insert limit $entry
    $real mark set insert end
    $real see end
}

proc console:cut {t} {
    tk_textCut $t
}

proc console:copy {t} {
    tk_textCopy $t
}

proc console:paste {t} {
    set real [console:real $t]
    if {[$real compare insert < limit]} {
        $real mark set insert end
    }
    tk_textPaste $t
    $real see insert
}

# Clears the record; a command being typed stays.
proc console:clear {t} {
    set real [console:real $t]
    set input [$real get limit "end - 1 char"]
    $real delete 1.0 end
    console:prompt $t
    $real insert end $input
}

# Runs a script file chosen in a file browser, as if its source command had
# been typed.
proc console:source {t} {
    set file [tk_getOpenFile -parent [winfo toplevel $t] -title "Source" \
        -filetypes {{"Tcl Scripts" {.tcl}} {"All Files" *}}]
    if {$file eq ""} {
        return
    }
    set real [console:real $t]
    $real delete limit end
    $real insert limit [list source $file]
    console:enter $t
}

# Saves the whole record to a file chosen in a file browser.
proc console:saveas {t} {
    set file [tk_getSaveFile -parent [winfo toplevel $t] -title "Save As" \
        -filetypes {{"Text Files" {.txt}} {"All Files" *}}]
    if {$file eq ""} {
        return
    }
    set real [console:real $t]
    if {[catch {
        set fid [open $file w]
        puts -nonewline $fid [$real get 1.0 "end - 1 char"]
        close $fid
    } message]} {
        tk_messageBox -parent [winfo toplevel $t] -type ok -icon error \
            -title "Save As" -message $message
    }
}

# While a console command runs, output to stdout and stderr goes to the
# console; everything else, and all output outside console commands, goes to
# the real channels.
proc console:redirect {} {
    if {[llength [info commands ::console:puts]]} {
        return
    }
    rename ::puts ::console:puts
    proc ::puts {args} {
        console:output {*}$args
    }
}

proc console:output {args} {
    global console:target
    set a $args
    set newline "\n"
    if {[lindex $a 0] eq "-nonewline"} {
        set newline ""
        set a [lrange $a 1 end]
    }
    if {[llength $a] == 1} {
        set channel stdout
    } elseif {[llength $a] == 2} {
        set channel [lindex $a 0]
    } else {
        set channel ""
    }
    if {$channel in {stdout stderr} && [info exists console:target]
            && [winfo exists ${console:target}]} {
        set tag [expr {$channel eq "stderr" ? "error" : "output"}]
        console:write ${console:target} "[lindex $a end]$newline" $tag
        return
    }
    uplevel 1 [list ::console:puts {*}$args]
}
