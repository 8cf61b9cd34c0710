# End-to-end driver: starts the real Quarne in a fresh temporary working
# directory on the current X display and drives it through Tk's `send`, the
# way a user would (buttons, canvas clicks and drags), reading back widgets,
# canvas items, the window title and the files it writes.
#
# A scenario:
#   source [file join [file dirname [info script]] driver.tcl]
#   e2e::start -args {} -files {notes.txt "hello\n"}
#   e2e::startup
#   e2e::test "the help text is built in" {
#       e2e::expect 1 [e2e::send {file exists quarne.hlp}]
#   }
#   e2e::finish
#
# A started program waits in its start-up dialog with the main window
# withdrawn. e2e::startup answers the dialog (flat dummy profiles, or the
# fields it is given: `e2e::startup command quarne.prm`) and returns once the
# main window shows. A script that waits in the program (a dialog, a pick, a
# message box, a file browser) is started with e2e::post, which returns once
# the script runs from the program's event loop; e2e::send would block.
#
# The program under test is the first command-line argument of the scenario,
# or $env(QUARNE). Every wait has a deadline and every started program a hard
# time limit (coreutils `timeout`), so a scenario never hangs.

package require Tk
wm withdraw .

namespace eval e2e {
    variable exe ""
    variable serial 0
    variable posted 0
    variable settled 0        ;# markers of e2e::settle
    variable runs {}          ;# handles of started programs
    variable current ""       ;# the handle the helpers use by default
    variable checks 0
    variable failures 0
    variable tests 0
    variable testName ""
    variable scratch {}       ;# temporary directories to remove at the end
    variable limit 120        ;# seconds a started program may live
    variable sourceDir [file normalize [file join [file dirname [info script]] ../..]]
}

if {[llength $argv] > 0} {
    set e2e::exe [file normalize [lindex $argv 0]]
} elseif {[info exists env(QUARNE)]} {
    set e2e::exe [file normalize $env(QUARNE)]
}

# ---------------------------------------------------------------- processes

# A new empty directory, removed when the scenario finishes.
proc e2e::tempdir {} {
    variable serial
    variable scratch
    set base [expr {[info exists ::env(TMPDIR)] ? $::env(TMPDIR) : "/tmp"}]
    while 1 {
        set d [file join $base quarne-e2e-[pid]-[incr serial]-[clock clicks]]
        if {![file exists $d]} break
    }
    file mkdir $d
    lappend scratch $d
    return $d
}

# e2e::start ?-args list? ?-files {name text ...}? ?-dir path? ?-wait seconds?
#            ?-exe path? ?-limit seconds?
# Starts the program with the given arguments in a fresh working directory
# (or -dir), after writing the given files there, and waits until its
# interpreter answers. Returns a handle and makes it current.
proc e2e::start {args} {
    variable exe
    variable runs
    variable current
    variable limit
    set opt [dict merge [dict create -args {} -files {} -dir "" -wait 30 -exe $exe -limit $limit] $args]
    set program [dict get $opt -exe]
    if {$program eq "" || ![file executable $program]} {
        error "no program to test: give its path as the scenario's argument or in QUARNE"
    }
    set dir [dict get $opt -dir]
    if {$dir eq ""} { set dir [tempdir] }
    foreach {name text} [dict get $opt -files] {
        set f [open [file join $dir $name] w]
        fconfigure $f -translation binary
        puts -nonewline $f $text
        close $f
    }
    # Tk names the interpreter after the program's file name, so a link with
    # a name of its own tells this run apart from any other on the display.
    set meta [tempdir]
    set handle Quarne_[pid]_[file tail $meta]
    set handle [string map {- _} $handle]
    set link [file join $meta $handle]
    file link -symbolic $link $program
    set shell {
        cd "$1" || exit 99
        meta=$2; seconds=$3; shift 3
        timeout -k 3 "$seconds" "$@" >"$meta/stdout" 2>"$meta/stderr" </dev/null &
        echo $! >"$meta/pid"
        wait $!
        echo $? >"$meta/status.tmp" && mv "$meta/status.tmp" "$meta/status"
    }
    exec sh -c $shell sh $dir $meta [dict get $opt -limit] $link {*}[dict get $opt -args] \
        2>[file join $meta wrapper.log] &
    set run [dict create app $handle dir $dir meta $meta pid "" apppid ""]
    variable state
    set state($handle) $run
    lappend runs $handle
    set current $handle
    set deadline [expr {[clock milliseconds] + 1000 * [dict get $opt -wait]}]
    while 1 {
        if {[lsearch -exact [winfo interps] $handle] >= 0
                && ![catch {::send $handle pid} apppid]} {
            dict set state($handle) apppid $apppid
            break
        }
        if {[file exists [file join $meta status]]} {
            error "the program ended before its interpreter answered (status [status $handle]):\n[stderr $handle]"
        }
        if {[clock milliseconds] > $deadline} {
            error "the program's interpreter did not answer within [dict get $opt -wait] s:\n[stderr $handle]"
        }
        pause 50
    }
    catch {dict set state($handle) pid [string trim [readfile [file join $meta pid]]]}
    return $handle
}

# Handle of the current program, or the given one.
proc e2e::run {{handle ""}} {
    variable current
    variable state
    if {$handle eq ""} { set handle $current }
    if {![info exists state($handle)]} { error "no program started as \"$handle\"" }
    return $handle
}

# Sleeps while servicing this side's events (so X output is flushed).
proc e2e::pause {ms} {
    after $ms [list set ::e2e::woke 1]
    vwait ::e2e::woke
}

proc e2e::readfile {path} {
    set f [open $path r]
    fconfigure $f -translation binary
    set t [read $f]
    close $f
    return $t
}

# e2e::attach app dir: drives a program that another program started (the
# launcher's Quarne) by its interpreter name; dir is its working directory.
# It counts as running while its interpreter answers. Returns the handle and
# makes it current.
proc e2e::attach {app dir} {
    variable state
    variable runs
    variable current
    set apppid [::send $app pid]
    set state($app) [dict create app $app dir $dir meta [tempdir] pid $apppid apppid $apppid attached 1]
    lappend runs $app
    set current $app
    return $app
}

# Exit status once the program has ended, else "" (an attached program's
# status is unknown: "ended").
proc e2e::status {{handle ""}} {
    variable state
    set handle [run $handle]
    if {[dict exists $state($handle) attached]} {
        return [expr {[lsearch -exact [winfo interps] $handle] >= 0 ? "" : "ended"}]
    }
    set meta [dict get $state($handle) meta]
    set path [file join $meta status]
    if {![file exists $path]} { return "" }
    return [string trim [readfile $path]]
}

proc e2e::running {{handle ""}} { expr {[status $handle] eq ""} }

# Waits until the program ends and returns its exit status; an error after
# the deadline (the program is then stopped).
proc e2e::wait_exit {{seconds 20} {handle ""}} {
    set handle [run $handle]
    set deadline [expr {[clock milliseconds] + 1000 * $seconds}]
    while {[set s [status $handle]] eq ""} {
        if {[clock milliseconds] > $deadline} {
            stop $handle
            error "the program did not end within $seconds s"
        }
        pause 50
    }
    return $s
}

# Ends the program if it still runs: the time-limit process forwards the
# signal; whatever is left after a grace period is killed.
proc e2e::stop {{handle ""}} {
    variable state
    set handle [run $handle]
    if {![running $handle]} return
    set pid [dict get $state($handle) pid]
    set apppid [dict get $state($handle) apppid]
    if {$pid ne ""} { catch {exec kill -TERM $pid} }
    set deadline [expr {[clock milliseconds] + 5000}]
    while {[running $handle] && [clock milliseconds] < $deadline} { pause 50 }
    if {[running $handle]} {
        foreach p [list $apppid $pid] {
            if {$p ne ""} { catch {exec kill -KILL $p} }
        }
    }
}

# Captured standard output and error of a program.
proc e2e::stdout {{handle ""}} {
    variable state
    readfile [file join [dict get $state([run $handle]) meta] stdout]
}
proc e2e::stderr {{handle ""}} {
    variable state
    set path [file join [dict get $state([run $handle]) meta] stderr]
    if {![file exists $path]} { return "" }
    readfile $path
}

# ------------------------------------------------------------- interaction

# Evaluates a script in the program and returns its result; errors in the
# program become errors here. Blocks until the script is done: a script that
# waits for a dialog or a pick must be given to `post` instead.
proc e2e::send {script {handle ""}} {
    ::send [run $handle] $script
}

# Starts a script in the program without waiting for it to finish (for
# buttons whose command opens a dialog, a pick or a selection). Returns once
# the script has begun, so it has either finished or is waiting in a nested
# event loop, as after a real click. The script runs from the program's event
# loop, not inside the send: Tk runs requests that arrive together one after
# another, and a waiting script would hold back the next one. Errors are
# collected for post_errors.
proc e2e::post {script {handle ""}} {
    variable posted
    set handle [run $handle]
    set n [incr posted]
    set run [list apply {{n s} {
        set ::e2e_started($n) 1
        if {[catch {uplevel #0 $s} m]} { lappend ::e2e_posterrors $m }
    }} $n $script]
    ::send -async $handle [list after 0 $run]
    update  ;# the request leaves only when this side's X output is flushed
    set deadline [expr {[clock milliseconds] + 20000}]
    while 1 {
        if {![catch {::send $handle [list info exists ::e2e_started($n)]} begun]} {
            if {$begun} return
        } elseif {![running $handle]} {
            return  ;# the script ended the program
        }
        if {[clock milliseconds] > $deadline} { error "posted script did not start: $script" }
        pause 5
    }
}

# Waits until the program has run everything queued before this call, for
# example the operation of a button pressed with e2e::invoke (or, when that
# operation waits in a dialog or a pick, until it waits there).
proc e2e::settle {{seconds 10} {handle ""}} {
    variable settled
    set mark ::e2e_settled([incr settled])
    post [list set $mark 1] $handle
    wait_until [list info exists $mark] $seconds $handle
}

# Errors of posted scripts so far (and forgets them).
proc e2e::post_errors {{handle ""}} {
    send {set e [expr {[info exists ::e2e_posterrors] ? $::e2e_posterrors : {}}]
          set ::e2e_posterrors {}
          set e} $handle
}

# Answers the next dialog of the GUI script (a .dialogN window holding the
# grab): sets the gvResult variables given as {number value ...}, presses OK
# and waits until that window is gone. Returns the dialog's title.
proc e2e::answer_dialog {{values {}} {seconds 10} {handle ""}} {
    wait_until {string match .dialog* [grab current .]} $seconds $handle
    set w [send {grab current .} $handle]
    set id [send [list winfo id $w] $handle]
    set title [send [list wm title $w] $handle]
    post [list apply {{w values} {
        foreach {i v} $values { set ::gvResult$i $v }
        [dialog_controls $w].ok invoke
    }} $w $values] $handle
    wait_until [list expr "!\[winfo exists $w\] || \[winfo id $w\] ne {$id}"] $seconds $handle
    return $title
}

# Answers the next message box (.msg holding the grab) with the button of
# the given label and returns the box's text; with wait 1 it returns once
# the box is gone (0 for an answer that ends the program).
proc e2e::answer_box {label {wait 1} {seconds 10} {handle ""}} {
    wait_until {expr {[grab current .] eq ".msg"}} $seconds $handle
    set id [send {winfo id .msg} $handle]
    set text [send {.msg.msg cget -text} $handle]
    set button [send [list apply {{label} {
        for {set i 0} {[winfo exists .msg.button$i]} {incr i} {
            if {[.msg.button$i cget -text] eq $label} { return .msg.button$i }
        }
    }} $label] $handle]
    if {$button eq ""} { error "the box \"$text\" has no button $label" }
    post [list $button invoke] $handle
    if {$wait} {
        wait_until [list expr "!\[winfo exists .msg\] || \[winfo id .msg\] ne {$id}"] $seconds $handle
    }
    return $text
}

# Polls a condition (a script evaluated in the program) until it is true.
proc e2e::wait_until {condition {seconds 10} {handle ""}} {
    set deadline [expr {[clock milliseconds] + 1000 * $seconds}]
    while 1 {
        if {![catch {send $condition $handle} r] && [string is true -strict $r]} { return 1 }
        if {![running $handle]} {
            error "the program ended (status [status $handle]) while waiting for: $condition\n[stderr $handle]"
        }
        if {[clock milliseconds] > $deadline} { error "timed out after $seconds s waiting for: $condition" }
        pause 50
    }
}

# Waits until a window exists and is mapped.
proc e2e::wait_window {path {seconds 10} {handle ""}} {
    wait_until "expr {\[winfo exists $path\] && \[winfo ismapped $path\]}" $seconds $handle
}

# Presses a button (asynchronously, as a click would).
proc e2e::invoke {path {handle ""}} {
    post [list $path invoke] $handle
}

# A click (press and release of a mouse button) at canvas pixel x, y.
# The events are queued, so a binding that starts a wait does not block.
proc e2e::click {x y {button 1} {widget .f.c} {handle ""}} {
    post [list apply {{w b x y} {
        event generate $w <ButtonPress-$b> -x $x -y $y -when tail
        event generate $w <ButtonRelease-$b> -x $x -y $y -when tail
    }} $widget $button $x $y] $handle
}

# A drag with button 1 from x1, y1 to x2, y2 in the given number of steps.
proc e2e::drag {x1 y1 x2 y2 {steps 5} {widget .f.c} {handle ""}} {
    post [list apply {{w x1 y1 x2 y2 n} {
        event generate $w <ButtonPress-1> -x $x1 -y $y1 -when tail
        for {set i 1} {$i <= $n} {incr i} {
            set x [expr {$x1 + ($x2 - $x1) * $i / $n}]
            set y [expr {$y1 + ($y2 - $y1) * $i / $n}]
            event generate $w <B1-Motion> -x $x -y $y -when tail
        }
        event generate $w <ButtonRelease-1> -x $x2 -y $y2 -when tail
    }} $widget $x1 $y1 $x2 $y2 $steps] $handle
}

# Answers whatever the program waits for the way a user who declines would,
# and returns what it did ("" when nothing waits): a message box's Cancel, No
# or OK; a dialog's Cancel (else No, Close, OK); None in the profile
# selection; "New Bod" or "Swap" when they end a pick; a click for a body
# pick; a small drag for a zoom box.
proc e2e::decline {{handle ""}} {
    set action [send {apply {{} {
        set tops {}
        foreach w [winfo children .] {
            if {[winfo toplevel $w] eq $w && [winfo ismapped $w]} { lappend tops $w }
        }
        foreach w $tops {
            set buttons {}
            set queue [list $w]
            while {[llength $queue]} {
                set queue [lassign $queue x]
                if {[winfo class $x] in {Button TButton}} { lappend buttons $x }
                lappend queue {*}[winfo children $x]
            }
            foreach wanted {Cancel No Close OK Ok} {
                foreach b $buttons {
                    if {[string map {& {}} [$b cget -text]] eq $wanted} { return [list invoke $b] }
                }
            }
            if {[llength $buttons]} { return [list invoke [lindex $buttons end]] }
        }
        if {[winfo exists .f.bf6] && [winfo manager .f.bf6] ne ""} { return {invoke .f.bf6.b607} }
        if {[winfo exists .f.c]} {
            if {[string match *BoxBegin* [bind .f.c <ButtonPress-1>]]} { return {drag} }
            if {[bind .f.c <ButtonRelease-1>] ne ""} {
                foreach b {.f.bf5.b503 .f.bf3.b305} {
                    if {[winfo exists $b] && [$b cget -command] eq {set gvResult2 -1}} {
                        return [list invoke $b]
                    }
                }
                return {click}
            }
        }
        return {}
    }}} $handle]
    switch -- [lindex $action 0] {
        invoke { invoke [lindex $action 1] $handle }
        drag { drag 20 20 40 40 3 .f.c $handle }
        click { click 5 5 1 .f.c $handle }
    }
    return $action
}

# Canvas items with a tag (or all): a list of {id type coords tags}.
proc e2e::items {{tag all} {widget .f.c} {handle ""}} {
    send [list apply {{w tag} {
        set r {}
        foreach i [$w find withtag $tag] {
            lappend r [list $i [$w type $i] [$w coords $i] [$w gettags $i]]
        }
        return $r
    }} $widget $tag] $handle
}

# One option of a canvas item.
proc e2e::itemcget {id option {widget .f.c} {handle ""}} {
    send [list $widget itemcget $id $option] $handle
}

proc e2e::title {{window .} {handle ""}} {
    send [list wm title $window] $handle
}

# The program's working directory, and the text of a file in it.
proc e2e::dir {{handle ""}} {
    variable state
    dict get $state([run $handle]) dir
}
proc e2e::workfile {name {handle ""}} {
    readfile [file join [dir $handle] $name]
}
proc e2e::workfile_exists {name {handle ""}} {
    file exists [file join [dir $handle] $name]
}

# A file of the source tree (for example ui/quarne.hlp), as bytes.
proc e2e::source_file {relative} {
    variable sourceDir
    readfile [file join $sourceDir $relative]
}

# e2e::example_files ?name ...?: files of examples/ as {name text ...} for
# e2e::start -files; by default the command file and the two profiles.
proc e2e::example_files {args} {
    if {![llength $args]} { set args {quarne.prm magnetic.mag gravity.grv} }
    set files {}
    foreach name $args { lappend files $name [source_file examples/$name] }
    return $files
}

# e2e::start_example ?name ...?: e2e::start in a fresh directory holding
# these example files (e2e::example_files); returns the handle.
proc e2e::start_example {args} {
    start -files [example_files {*}$args]
}

# The lines of a file of the working directory, less its last newline.
proc e2e::filelines {name {handle ""}} {
    split [string trimright [workfile $name $handle] \n] \n
}

# ----------------------------------------------------------------- checks

# e2e::test name body: runs body; an error in it fails the test and the
# scenario goes on with the next test. The current program is the same
# afterwards even when the body started others.
proc e2e::test {name body} {
    variable tests
    variable failures
    variable testName
    variable current
    set saved $current
    incr tests
    set testName $name
    set before $failures
    if {[catch {uplevel 1 $body} msg opts]} {
        incr failures
        puts "FAIL $name: error: $msg"
        puts [dict get $opts -errorinfo]
    } elseif {$failures == $before} {
        puts "ok   $name"
    }
    set testName ""
    set current $saved
}

proc e2e::fail {message} {
    variable failures
    variable testName
    incr failures
    puts "FAIL $testName: $message"
}

# expect expected actual ?what?: exact equality of two values.
proc e2e::expect {expected actual {what ""}} {
    variable checks
    incr checks
    if {$expected ne $actual} {
        fail "[expr {$what eq "" ? "" : "$what: "}]expected [list $expected], got [list $actual]"
    }
}

# expect_match pattern actual ?what?: glob match.
proc e2e::expect_match {pattern actual {what ""}} {
    variable checks
    incr checks
    if {![string match $pattern $actual]} {
        fail "[expr {$what eq "" ? "" : "$what: "}][list $actual] does not match [list $pattern]"
    }
}

# expect_contains part whole ?what?: part occurs in whole, literally.
proc e2e::expect_contains {part whole {what ""}} {
    variable checks
    incr checks
    if {[string first $part $whole] < 0} {
        fail "[expr {$what eq "" ? "" : "$what: "}][list $whole] does not contain [list $part]"
    }
}

# expect_error script ?message?: the script fails in the program (with the
# given message when one is given); returns the message.
proc e2e::expect_error {script {message ""} {handle ""}} {
    variable checks
    incr checks
    set code [catch {send [list catch $script ::e2e_message] $handle} r]
    if {$code || $r != 1} {
        fail "expected an error from [list $script], got [list $code $r]"
        return ""
    }
    set got [send {set ::e2e_message} $handle]
    if {$message ne "" && $got ne $message} {
        fail "error of [list $script]: expected [list $message], got [list $got]"
    }
    return $got
}

# Stops every started program, removes the temporary directories and ends
# the scenario: status 0 when every test passed.
proc e2e::finish {} {
    variable runs
    variable scratch
    variable failures
    variable tests
    variable checks
    foreach r $runs {
        catch {stop $r}
        # A sanitizer build reports memory and undefined-behaviour faults on
        # standard error, possibly only as the program ends.
        set err [stderr $r]
        if {[regexp -line {^.*(ERROR: AddressSanitizer|runtime error:).*$} $err line]} {
            incr failures
            puts "FAIL program $r: $line"
        }
    }
    # E2E_KEEP=1 keeps the directories (program output, working files).
    if {![info exists ::env(E2E_KEEP)]} {
        foreach d $scratch { catch {file delete -force $d} }
    }
    puts "$tests tests, $checks checks, $failures failures"
    exit [expr {$failures == 0 && $tests > 0 ? 0 : 1}]
}

# ---------------------------------------------------------------- start-up

# e2e::startup ?name value ...? ?-handle h?
# Answers the start-up dialog as a user would once it holds the grab: each
# field gets its value (an entry's text, or the radio button whose text or
# value it is is clicked), then OK is pressed. A field is named by the first
# word of its label in lower case (command, iplotr, background, magnetic,
# gravity, startx, delx, nobs, magalt, grvalt, mode) or by the number of its
# result variable (1 for gvResult1, the command file); the pairs may also be
# given as one list. The answer is flat dummy profiles of both kinds (no
# files, mode b, Startx 0, Delx 1, Nobs 50, Magalt 0, Grvalt 0) with the
# given fields in place of these; the canvas code and background stay as the
# dialog shows them unless given. Returns 1 once the main window is shown and
# no window holds the grab; a message box or other window taking the grab
# instead (a refused answer) is an error.
proc e2e::startup {args} {
    if {[llength $args] == 1} { set args [lindex $args 0] }
    if {[llength $args] % 2} { error "usage: e2e::startup ?name value ...? ?-handle h?" }
    set handle ""
    set given {}
    foreach {name value} $args {
        if {$name eq "-handle"} { set handle $value } else { lappend given $name $value }
    }
    set handle [run $handle]
    wait_until {expr {[grab current .] ne ""}} 30 $handle
    set dialog [send {grab current .} $handle]
    if {[set title [send [list wm title $dialog] $handle]] ne "Quarne"} {
        error "the window holding the grab is \"$title\" ($dialog), not the start-up dialog"
    }
    # Label, then the entry or radio group it names, row by row: name, kind,
    # variable and, for a radio group, its buttons with their texts and values.
    set fields [send [list apply {{info} {
        set fields {}
        foreach row [pack slaves $info] {
            set name ""
            foreach w [pack slaves $row] {
                switch -- [winfo class $w] {
                    Label { set name [string tolower [lindex [split [$w cget -text]] 0]] }
                    Entry {
                        if {$name ne ""} {
                            dict set fields $name [list entry [$w cget -textvariable] {}]
                        }
                        set name ""
                    }
                    Frame {
                        set choices {}
                        set var ""
                        foreach b [winfo children $w] {
                            if {[winfo class $b] eq "Radiobutton"} {
                                lappend choices $b [$b cget -text] [$b cget -value]
                                set var [$b cget -variable]
                            }
                        }
                        if {$name ne "" && [llength $choices]} {
                            dict set fields $name [list radio $var $choices]
                        }
                        set name ""
                    }
                }
            }
        }
        return $fields
    }} $dialog.info] $handle]
    set byNumber {}
    dict for {name field} $fields {
        if {[regexp {^(?:::)?gvResult(\d+)$} [lindex $field 1] -> n]} { dict set byNumber $n $name }
    }
    set answers [dict create command {} magnetic {} gravity {} \
        startx 0 delx 1 nobs 50 magalt 0 grvalt 0 mode b]
    foreach {name value} $given {
        if {[dict exists $byNumber $name]} { set name [dict get $byNumber $name] }
        if {![dict exists $fields $name]} {
            error "the start-up dialog has no field \"$name\"; it has [dict keys $fields] (variables [dict keys $byNumber])"
        }
        dict set answers $name $value
    }
    dict for {name value} $answers {
        lassign [dict get $fields $name] kind var choices
        if {$kind eq "entry"} {
            send [list set ::$var $value] $handle
            continue
        }
        set button ""
        foreach {b text v} $choices {
            if {$value eq $text || $value eq $v} { set button $b; break }
        }
        if {$button eq ""} {
            error "the start-up dialog offers no \"$value\" for $name (text and value: [lmap {b t v} $choices {list $t $v}])"
        }
        send [list $button invoke] $handle
    }
    set ok [send [list apply {{c} {
        foreach b [winfo children $c] {
            if {[winfo class $b] eq "Button" && [$b cget -text] eq "OK"} { return $b }
        }
    }} $dialog.controls] $handle]
    if {$ok eq ""} { error "the start-up dialog $dialog has no OK button" }
    invoke $ok $handle
    set deadline [expr {[clock milliseconds] + 60000}]
    set holder ""
    while 1 {
        if {![running $handle]} {
            error "the program ended (status [status $handle]) during its start-up:\n[stderr $handle]"
        }
        if {![catch {send {list [winfo viewable .f.c] [grab current .]} $handle} state]} {
            lassign $state shown holder
            if {$shown && $holder eq ""} { return 1 }
            if {$holder ni [list "" $dialog]} {
                set what [send [list apply {{w} {
                    set text ""
                    foreach m [list $w.msg $w.message] {
                        if {[winfo exists $m]} { catch {set text [$m cget -text]} }
                    }
                    list [wm title $w] $text
                }} $holder] $handle]
                error "the start-up answer was refused: $holder \"[lindex $what 0]\" shows [list [lindex $what 1]]"
            }
        }
        if {[clock milliseconds] > $deadline} {
            error "the main window did not show within 60 s of the start-up answer (grab: [list $holder])"
        }
        pause 50
    }
}

# ------------------------------------------------------------- sanitizers

# A sanitizer build reports leaks at exit through the exit status; the
# started programs leave out those of the libraries listed in lsan.supp.
apply {{} {
    set options suppressions=[file join $::e2e::sourceDir tests lsan.supp]:print_suppressions=0
    if {[info exists ::env(LSAN_OPTIONS)] && $::env(LSAN_OPTIONS) ne ""} {
        set options $::env(LSAN_OPTIONS):$options
    }
    set ::env(LSAN_OPTIONS) $options
}}
