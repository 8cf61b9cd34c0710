# GvMenu as a user works it: the Start menu before and after the first
# set-up, the set-up dialog (browser rule, typed directory, canvas size),
# starting Quarne through the search path at the chosen size, a sibling
# program that is not installed, and a working directory that does not exist.
source [file join [file dirname [info script]] .. e2e driver.tcl]

set quarne [file normalize [lindex $argv 1]]
# A search path whose only program of the suite is this build's Quarne.
set bin [e2e::tempdir]
file link -symbolic [file join $bin Quarne] $quarne
set env(PATH) $bin:$env(PATH)

# Stand-ins for three sibling programs: one that fails, one that writes to
# its standard error, one that records its arguments.
proc script {name text} {
    set path [file join $::bin $name]
    set f [open $path w]
    puts $f "#!/bin/sh\n$text"
    close $f
    file attributes $path -permissions 0755
}
script Merrow {echo "merrow output"; exit 3}
script Halvick {echo "halvick warning" >&2}
script Tindal {printf '%s|' "$@" >"$0.args"}

set launcher [e2e::start]
set m .f.start.m

proc entries {} {
    e2e::send {lmap i {0 1 2 3 4} {list [.f.start.m entrycget $i -label] [.f.start.m entrycget $i -state]}}
}
# A menu entry chosen as a click would: from the event loop, so that an
# error goes to Tk's background-error handler.
proc choose {menu entry} {
    e2e::post [list after 0 [list $menu invoke $entry]]
}
# Opens the set-up dialog from the menu (it waits until OK or Cancel).
proc setup {} {
    choose .f.start.m 0
    e2e::wait_window .setupDlg
}
# The background-error dialog's text, after pressing its OK.
proc background_error {} {
    e2e::wait_window .bgerrorDialog 20
    set text [e2e::send {.bgerrorDialog.top.info.text get 1.0 end-1c}]
    e2e::invoke .bgerrorDialog.ok
    e2e::wait_until {expr {![winfo exists .bgerrorDialog]}}
    return $text
}

e2e::test "the launcher's window and its Start menu before any set-up" {
    e2e::expect GvGraphicsMenu [e2e::title]
    e2e::expect {Start 35 raised 1} [e2e::send {list [.f.start cget -text] [.f.start cget -width] \
        [.f cget -relief] [.f cget -borderwidth]}]
    e2e::expect {0 0} [e2e::send {list [.f.start.m cget -tearoff] [.f.start.m.ascii cget -tearoff]}]
    e2e::expect [list {Setup normal} {{Grid Display} disabled} {{Point Data} disabled} \
        {{ASCII Profiles} disabled} {Exit normal}] [entries]
    e2e::expect {command cascade cascade cascade command} \
        [e2e::send {lmap i {0 1 2 3 4} {.f.start.m type $i}}]
    e2e::expect {{Cambrel Ostara Fenwid} {Halvick Merrow Tindal} {Quarne Sorvil}} [e2e::send {
        lmap c {1 2 3} {
            set sub [.f.start.m entrycget $c -menu]
            lmap i [lsearch -all [lrepeat [expr {[$sub index end] + 1}] x] x] {$sub entrycget $i -label}
        }}]
    e2e::expect [list [glob -nocomplain ~]] [list [e2e::send {set WorkDir}]] "home directory to start"
    e2e::expect 0 [e2e::send {info exists Iplotr}]
}

e2e::test "the launcher's own built-in files, its icon and no application commands" {
    e2e::expect {1 1 1 0 0} [e2e::send {lmap f {GvMenu.tcl brelflag.ico builtin:/console.tcl
                                               quarne.tcl quarne.hlp} {file exists $f}}]
    e2e::expect {} [e2e::send {info commands Gv*}]
    e2e::expect brelflag.ico [e2e::send {wm iconbitmap .}]
    e2e::expect 3.11 [e2e::send {set et_version}]
}

e2e::test "the set-up dialog; Cancel leaves the cascades disabled" {
    setup
    e2e::expect Setup [e2e::title .setupDlg]
    e2e::expect [e2e::send {set WorkDir}] [e2e::send {.setupDlg.r1.e get}]
    e2e::wait_until {expr {[focus -lastfor .setupDlg] eq ".setupDlg.r1.e"}}
    e2e::expect {{640 x 480} 10 {800 x 600} 11 {1024 x 768} 12 {1152 x 864} 13 {1280 x 960} 14 {1600 x 1200} 15} \
        [e2e::send {concat {*}[lmap b [winfo children .setupDlg.r2.rb] {list [$b cget -text] [$b cget -value]}]}]
    e2e::expect {ridge 3} [e2e::send {list [.setupDlg.r2.rb cget -relief] [.setupDlg.r2.rb cget -borderwidth]}]
    e2e::send {.setupDlg.r1.e delete 0 end; .setupDlg.r1.e insert 0 /somewhere/else}
    e2e::invoke .setupDlg.controls.cancel
    e2e::wait_until {expr {![winfo exists .setupDlg]}}
    e2e::expect [list [glob -nocomplain ~]] [list [e2e::send {set WorkDir}]] "unchanged"
    e2e::expect disabled [lindex [entries] 1 1]
}

set work [e2e::tempdir]
set chosen [e2e::tempdir]
close [open [file join $chosen data.grd] w]

e2e::test "Browse: the directory of the chosen file becomes the working directory" {
    setup
    e2e::post {.setupDlg.r1.b invoke}
    set fd .setupDlg.__tk_filedialog
    e2e::wait_window $fd
    e2e::expect "Select any file in the working directory" [e2e::title $fd]
    e2e::send [list apply {{fd path} {
        $fd.contents.f2.ent delete 0 end
        $fd.contents.f2.ent insert 0 $path
        $fd.contents.f2.ok invoke
    }} $fd [file join $chosen data.grd]]
    e2e::wait_until {expr {![winfo exists .setupDlg.__tk_filedialog] || ![winfo ismapped .setupDlg.__tk_filedialog]}}
    e2e::expect $chosen [e2e::send {.setupDlg.r1.e get}]
    e2e::wait_until {expr {[focus -lastfor .setupDlg] eq ".setupDlg.controls.ok"}}
    e2e::invoke .setupDlg.controls.ok
    e2e::wait_until {expr {![winfo exists .setupDlg]}}
    e2e::expect $chosen [e2e::send {set WorkDir}]
    e2e::expect $chosen [e2e::send {pwd}] "the launcher changed into it"
    e2e::expect {normal normal normal} [lmap e [lrange [entries] 1 3] {lindex $e 1}]
}

e2e::test "a typed directory and a canvas size are used after OK" {
    setup
    e2e::send [list .setupDlg.r1.e delete 0 end]
    e2e::send [list .setupDlg.r1.e insert 0 $work]
    e2e::send {.setupDlg.r2.rb.b3 invoke}
    e2e::invoke .setupDlg.controls.ok
    e2e::wait_until {expr {![winfo exists .setupDlg]}}
    e2e::expect [list $work 12 $work] [e2e::send {list $WorkDir $Iplotr [pwd]}]
}

e2e::test "Quarne starts with the directory and size code and opens a 1024 x 768 canvas" {
    set before [winfo interps]
    choose .f.start.m.ascii Quarne
    set deadline [expr {[clock seconds] + 30}]
    set app ""
    while {$app eq "" && [clock seconds] < $deadline} {
        foreach i [winfo interps] {
            if {[string match Quarne* $i] && $i ni $before
                    && ![catch {send $i {list [pwd] $argv}} r] && [lindex $r 0] eq $::work} {
                set app $i
            }
        }
        e2e::pause 100
    }
    if {$app eq ""} { error "no Quarne started in $::work" }
    e2e::expect [list $::work [list $::work 12]] [send $app {list [pwd] $argv}]
    e2e::attach $app $::work
    e2e::startup startx 0 delx 1 nobs 20
    e2e::expect {1024 768} [e2e::send {list [.f.c cget -width] [.f.c cget -height]}]
    # The launcher keeps redrawing meanwhile, with its menu out of use.
    set ::e2e::current $::launcher
    e2e::expect disabled [e2e::send {.f.start cget -state}]
    e2e::send {update idletasks; winfo ismapped .f.start}
    send -async $app {destroy .}
    e2e::wait_until {expr {[.f.start cget -state] eq "normal"}} 20
    e2e::expect 0 [e2e::send {winfo exists .bgerrorDialog}] "Quarne ended without an error"
}

e2e::test "a sibling program that is not installed shows the background error; the launcher goes on" {
    choose .f.start.m.ascii Sorvil
    e2e::expect_match "*Sorvil*" [background_error]
    e2e::expect {normal GvGraphicsMenu} [e2e::send {list [.f.start cget -state] [wm title .]}]
    choose .f.start.m.grid Fenwid
    e2e::expect_match "*fenwid*" [background_error]
}

e2e::test "a program that fails or writes to its standard error is reported; arguments by program" {
    choose .f.start.m.point Merrow
    e2e::expect_match "*child process exited abnormally*" [background_error]
    choose .f.start.m.point Halvick
    e2e::expect_match "halvick warning*" [background_error]
    choose .f.start.m.point Tindal
    e2e::wait_until [list file exists [file join $::bin Tindal.args]]
    e2e::wait_until {expr {[.f.start cget -state] eq "normal"}}
    e2e::expect "$::work|" [e2e::readfile [file join $::bin Tindal.args]] "Tindal gets the directory only"
    e2e::expect 0 [e2e::send {winfo exists .bgerrorDialog}]
}

e2e::test "a directory that does not exist is reported and the current one kept" {
    setup
    e2e::send {.setupDlg.r1.e delete 0 end; .setupDlg.r1.e insert 0 /no/such/directory}
    e2e::invoke .setupDlg.controls.ok
    e2e::expect_match "*/no/such/directory*" [background_error]
    e2e::expect [list $work $work] [e2e::send {list [pwd] $WorkDir}]
}

e2e::test "Exit ends the launcher" {
    choose .f.start.m 4
    e2e::expect 0 [e2e::wait_exit]
}

e2e::finish
