# The built-in console: its window and menus, typed commands with results,
# errors and puts output, continuation lines, history, the protected record,
# Clear Screen, Source... and Save As... through the file browser, Close and
# Exit.
source [file join [file dirname [info script]] driver.tcl]

set t .console.text

# Enters a line: the text goes in at the cursor as the Text bindings put in
# typed characters, then Return is pressed.
proc type_line {text} {
    e2e::send [list apply {{t text} {
        focus -force $t
        $t insert insert $text
        event generate $t <KeyPress-Return>
        update
    }} $::t $text]
}

# Presses keys (keysym names) in the console. The keys follow the focus at
# once: other programs on the display may take the focus at any time.
proc press {args} {
    e2e::send [list apply {{t keys} {
        focus -force $t
        foreach k $keys { event generate $t <KeyPress-$k> }
        update
    }} $::t $args]
}

proc record {} {
    e2e::send [list $::t get 1.0 end-1c]
}

# Answers the Tk file browser that a console command opened under .console.
proc answer_browser {path} {
    set fd .console.__tk_filedialog
    e2e::wait_window $fd
    e2e::send [list apply {{fd path} {
        $fd.contents.f2.ent delete 0 end
        $fd.contents.f2.ent insert 0 $path
        $fd.contents.f2.ok invoke
    }} $fd $path]
}

set scriptName {run [exit] $x {b}.tcl}
set main [e2e::start -files [list $scriptName "set ::sourced yes\nexpr {6 * 7}\n"]]
e2e::startup

e2e::test "sourcing the console script opens nothing; console:create opens the console" {
    e2e::send {source builtin:/console.tcl}
    e2e::expect 0 [e2e::send {winfo exists .console}]
    e2e::expect .console [e2e::send console:create]
    e2e::wait_window $t
    e2e::expect Console [e2e::title .console]
    e2e::expect "% " [record]
    e2e::expect .console [e2e::send console:create] "a second call shows the same window"
}

e2e::test "the File and Edit menus" {
    set m [e2e::send {.console cget -menu}]
    e2e::expect {File Edit} [e2e::send [list apply {{m} {
        list [$m entrycget 0 -label] [$m entrycget 1 -label]}} $m]]
    set entries {}
    foreach i {0 1} {
        set sub [e2e::send [list $m entrycget $i -menu]]
        set labels {}
        for {set j 0} {$j <= [e2e::send [list $sub index end]]} {incr j} {
            if {[e2e::send [list $sub type $j]] eq "command"} {
                lappend labels [e2e::send [list $sub entrycget $j -label]]
            }
        }
        lappend entries $labels
    }
    e2e::expect {{Close Exit} {Cut Copy Paste {Clear Screen} Source... {Save As...}}} $entries
}

e2e::test "a typed command runs at global level and shows its result" {
    type_line {set x [expr {6*7}]}
    e2e::expect "% set x \[expr {6*7}\]\n42\n% " [record]
    e2e::expect 42 [e2e::send {set ::x}]
}

e2e::test "errors show in red, puts output shows in the console" {
    e2e::send [list $t delete 1.0 end]
    e2e::send {console:clear .console.text}
    type_line {puts hello; puts stderr warned; error boom}
    e2e::expect "% puts hello; puts stderr warned; error boom\nhello\nwarned\nboom\n% " [record]
    e2e::expect error [lindex [e2e::send [list $t tag names 4.0]] 0] "error text tagged"
    e2e::expect red [e2e::send [list $t tag cget error -foreground]]
    e2e::expect {} [e2e::stdout] "nothing reached standard output"
}

e2e::test "an incomplete command continues on the next line" {
    e2e::send {console:clear .console.text}
    type_line "proc twice \{v\} \{"
    e2e::expect "% proc twice \{v\} \{\n" [record] "waiting for the rest"
    type_line "return \[expr \{2*\$v\}\]\}"
    type_line "twice 21"
    e2e::expect_match "*\}\n% twice 21\n42\n% " [record]
}

e2e::test "Up and Down walk the history and bring back the typed text" {
    e2e::send [list $t insert end half]
    press Up
    e2e::expect "twice 21" [e2e::send [list $t get limit end-1c]]
    press Up
    e2e::expect_match "proc twice*" [e2e::send [list $t get limit end-1c]]
    press Down Down
    e2e::expect half [e2e::send [list $t get limit end-1c]]
}

e2e::test "the record before the prompt cannot be edited" {
    e2e::send [list $t delete limit end]
    set before [record]
    e2e::send [list $t delete 1.0 end]
    e2e::send [list $t insert 1.0 junk]
    e2e::send [list $t mark set insert limit]
    press BackSpace
    e2e::expect $before [record]
    # A deletion reaching back into the record removes only the input.
    e2e::send [list $t insert end "input"]
    e2e::send [list $t delete 1.0 end]
    e2e::expect $before [record] "input removed, record kept"
}

e2e::test "Clear Screen empties the record and keeps the typed input" {
    e2e::send [list $t insert end "pending"]
    e2e::send {.console.menubar.edit invoke {Clear Screen}}
    e2e::expect "% pending" [record]
    e2e::send [list $t delete limit end]
}

e2e::test "Source... runs the chosen file by its name, whatever characters it holds" {
    e2e::post {.console.menubar.edit invoke Source...}
    answer_browser [file join [e2e::dir] $::scriptName]
    e2e::wait_until {info exists ::sourced}
    e2e::expect yes [e2e::send {set ::sourced}]
    e2e::expect 1 [e2e::running] "nothing exited"
    set want "% [list source [file join [e2e::dir] $::scriptName]]\n42\n% "
    e2e::expect $want [string range [record] end-[expr {[string length $want] - 1}] end]
}

e2e::test "Save As... writes the record to the chosen file" {
    set target [file join [e2e::dir] saved.txt]
    e2e::post {.console.menubar.edit invoke {Save As...}}
    answer_browser $target
    e2e::wait_until [list file exists $target]
    e2e::expect [record] [e2e::workfile saved.txt]
    e2e::expect {} [e2e::post_errors] "errors of the menu entries"
}

e2e::test "Close removes the console; a new one starts empty" {
    e2e::send {.console.menubar.file invoke Close}
    e2e::expect {0 {}} [e2e::send [list list [winfo exists .console] [info commands $t]]]
    e2e::send console:create
    e2e::wait_window $t
    e2e::expect "% " [record]
    press e x p r space 1 plus 2 Return
    e2e::expect "% expr 1+2\n3\n% " [record] "typed on the keyboard"
}

e2e::test "Exit ends the program" {
    e2e::post {.console.menubar.file invoke Exit}
    e2e::expect 0 [e2e::wait_exit 20]
}

e2e::finish
