# Reading and answering the program's dialogs from a scenario (after
# driver.tcl): the rows of a dialog as a plain description, the faults of its
# form, its file browsers, Return, the window manager's close and the
# program's message boxes.

namespace eval dlg {}

# The rows of a dialog's information frame, in packing order, each a list of
# its widgets in packing order:
#   label TEXT WIDTH | entry VARIABLE WIDTH | button TEXT WIDTH |
#   radio VARIABLE {TEXT VALUE ...} row|stacked
# with the packing side appended when it is not "left" (widths are 0 where
# none is set).
proc dlg::layout {w} {
    e2e::send [list apply {{w} {
        set rows {}
        foreach row [pack slaves [dialog_info $w]] {
            set items {}
            foreach s [pack slaves $row] {
                switch [winfo class $s] {
                    Label  { set item [list label [$s cget -text] [$s cget -width]] }
                    Entry  { set item [list entry [$s cget -textvariable] [$s cget -width]] }
                    Button { set item [list button [$s cget -text] [$s cget -width]] }
                    Frame {
                        set var ""
                        set choices {}
                        set form row
                        foreach b [pack slaves $s] {
                            set var [$b cget -variable]
                            lappend choices [$b cget -text] [$b cget -value]
                            if {[dict get [pack info $b] -side] eq "top"} { set form stacked }
                        }
                        set item [list radio $var $choices $form]
                    }
                    default { set item [list [winfo class $s]] }
                }
                set side [dict get [pack info $s] -side]
                if {$side ne "left"} { lappend item $side }
                lappend items $item
            }
            lappend rows $items
        }
        return $rows
    }} $w]
}

# A layout as written in a scenario, in the form dlg::layout returns.
proc dlg::canon {rows} {
    lmap row $rows {
        lmap item $row {
            if {[lindex $item 0] eq "radio"} {
                lset item 2 [list {*}[lindex $item 2]]
            }
            list {*}$item
        }
    }
}

# A layout whose fixed label widths are least widths: where the program's
# label font needs more characters for a text, every fixed-width label of
# that column (the first, second ... label of the rows) has the larger width.
proc dlg::fitted {rows} {
    set rows [canon $rows]
    set texts {}
    foreach row $rows {
        foreach item $row {
            if {[lindex $item 0] eq "label"} { lappend texts [lindex $item 1] }
        }
    }
    set chars [e2e::send [list apply {{texts} {
        lmap t $texts {
            expr {int(ceil(double([font measure TkDefaultFont $t]) / [font measure TkDefaultFont 0]))}
        }
    }} $texts]]
    set i 0
    foreach row $rows {
        set n 0
        foreach item $row {
            if {[lindex $item 0] ne "label"} continue
            set c [lindex $chars $i]
            incr i
            incr n
            if {[lindex $item 2] > 0 && (![info exists need($n)] || $need($n) < $c)} { set need($n) $c }
        }
    }
    lmap row $rows {
        set n 0
        lmap item $row {
            if {[lindex $item 0] eq "label" && [lindex $item 2] > 0} {
                incr n
                if {$need($n) > [lindex $item 2]} { lset item 2 $need($n) }
            } elseif {[lindex $item 0] eq "label"} {
                incr n
            }
            set item
        }
    }
}

# Everything in a shown dialog that departs from the common form: rows that
# do not fill horizontally, widgets without padding 4, fixed-width labels not
# right-justified, radio groups without their ridge, buttons of a group not
# packed as a row (or, stacked, as a left-aligned column), a label or button
# text cut off, controls that are not expanding, OK not the default, the
# wrong class or icon. An empty list when all is well.
proc dlg::faults {w} {
    e2e::send [list apply {{w} {
        set faults {}
        update idletasks
        # The text of a label or button must fit its widget; a radio button
        # (text and indicator) must have got the room it asked for.
        set fits {{s} {
            if {[winfo class $s] eq "Radiobutton"} {
                return [expr {[winfo reqwidth $s] <= [winfo width $s]}]
            }
            set room [expr {[winfo width $s] - 2 * [$s cget -borderwidth]
                - 2 * [$s cget -highlightthickness] - 2 * [winfo pixels $s [$s cget -padx]]}]
            expr {[font measure [$s cget -font] [$s cget -text]] <= $room}
        }}
        if {[winfo class $w] ne "Dialog"} { lappend faults "class [winfo class $w]" }
        if {[wm iconbitmap $w] ne "brelflag.ico"} { lappend faults "icon [wm iconbitmap $w]" }
        foreach row [pack slaves [dialog_info $w]] {
            if {[dict get [pack info $row] -fill] ne "x"} { lappend faults "$row does not fill x" }
            foreach s [pack slaves $row] {
                if {[dict get [pack info $s] -padx] != 4} { lappend faults "$s padding" }
                switch [winfo class $s] {
                    Label {
                        if {[$s cget -width] > 0 && [$s cget -anchor] ne "e"} {
                            lappend faults "$s not right-justified"
                        }
                        if {![apply $fits $s]} { lappend faults "$s text cut off" }
                    }
                    Button {
                        if {![apply $fits $s]} { lappend faults "$s text cut off" }
                    }
                    Frame {
                        if {[$s cget -relief] ne "ridge" || [$s cget -borderwidth] != 3} {
                            lappend faults "$s border"
                        }
                        foreach b [pack slaves $s] {
                            set p [pack info $b]
                            if {[dict get $p -side] eq "top"} {
                                if {[dict get $p -anchor] ne "w"} { lappend faults "$b not left-aligned" }
                            } elseif {[dict get $p -side] ne "left" || [dict get $p -fill] ne "both"
                                    || ![dict get $p -expand]} {
                                lappend faults "$b packing"
                            }
                            if {![apply $fits $b]} { lappend faults "$b text cut off" }
                        }
                    }
                }
            }
        }
        foreach b [pack slaves [dialog_controls $w]] {
            set p [pack info $b]
            if {[dict get $p -side] ne "left" || [dict get $p -padx] != 4 || ![dict get $p -expand]} {
                lappend faults "$b packing"
            }
        }
        set ok [dialog_controls $w].ok
        if {![winfo exists $ok] || [$ok cget -default] ne "active"} { lappend faults "OK is not the default" }
        return $faults
    }} $w]
}

# The texts of the control buttons, in packing order.
proc dlg::controls {w} {
    e2e::send [list apply {{w} {
        lmap b [pack slaves [dialog_controls $w]] { $b cget -text }
    }} $w]
}

# Waits until the dialog w waits for its answer (holds the grab).
proc dlg::wait_modal {w {seconds 10}} {
    e2e::wait_until "expr {\[grab current .\] eq {$w}}" $seconds
}

# Opens a dialog by evaluating script from the program's event loop and
# waits until the dialog .dialog1 holds the grab.
proc dlg::open {script} {
    e2e::post $script
    wait_modal .dialog1
}

# Presses Return in a widget of a dialog, as the keyboard would there. A
# dialog that has just taken the grab may not have mapped its rows yet (that
# waits for the program to be idle), and Tk defers the focus of an unmapped
# widget, so the rows are mapped first; the key follows the focus at once,
# before another program on the display can take the focus away.
proc dlg::press_return {widget} {
    e2e::send [list apply {{widget} {
        update idletasks
        focus -force $widget
        event generate $widget <KeyPress-Return>
        event generate $widget <KeyRelease-Return>
    }} $widget]
}

# Closes a window as the window manager's close would; from the event loop,
# since the answer may end the program.
proc dlg::close {w} {
    e2e::post [list apply {{w} {
        uplevel #0 [wm protocol $w WM_DELETE_WINDOW]
    }} $w]
}

# Waits until a dialog has gone.
proc dlg::wait_gone {w {seconds 10}} {
    e2e::wait_until "expr {!\[winfo exists {$w}\]}" $seconds
}

# The program's message box (tk_dialog .msg): waits for it and returns its
# title and text; answers it with its first button.
proc dlg::message {{seconds 20}} {
    e2e::wait_until {expr {[winfo exists .msg] && [grab current .] eq ".msg"}} $seconds
    set box [e2e::send {list [wm title .msg] [.msg.msg cget -text]}]
    e2e::send {.msg.button0 invoke}
    return $box
}

# The file types of a browser for ASCII files of the given extensions and
# all files, as Tk's browser shows them in its filter menu.
proc dlg::shown_types {extensions} {
    set patterns [lmap e $extensions { string cat * $e }]
    list [list "ASCII Files ([join $patterns ,])" $patterns] [list "All Files (*)" *]
}

# Opens the file browser of a dialog's row (its Browse button) and answers
# it: with a file name typed into its entry and Open (or Save) pressed, or
# with Cancel when name is empty. Returns a dictionary of what the browser
# showed (title, types, kind open or save, directory) and, once the dialog
# has its grab back, the value of the row's variable and the dialog's focus.
proc dlg::browse {w row var name} {
    set fd $w.__tk_filedialog
    e2e::invoke $w.info.$row.browse
    wait_modal $fd
    set shown [e2e::send {
        set d ::tk::dialog::file::__tk_filedialog
        dict create title [wm title [winfo toplevel [set ${d}(ent)]]] \
            types [set ${d}(-filetypes)] kind [set ${d}(type)] dir [set ${d}(selectPath)]
    }]
    if {$name eq ""} {
        e2e::send {[set ::tk::dialog::file::__tk_filedialog(cancelBtn)] invoke}
    } else {
        e2e::send [list apply {{name} {
            set d ::tk::dialog::file::__tk_filedialog
            [set ${d}(ent)] delete 0 end
            [set ${d}(ent)] insert 0 $name
            [set ${d}(okBtn)] invoke
        }} $name]
    }
    wait_modal $w
    dict set shown value [e2e::send [list set ::$var]]
    dict set shown focus [e2e::send [list focus -lastfor $w]]
    return $shown
}
