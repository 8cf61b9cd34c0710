# GvMenu: a one-line launcher. "Setup" picks the working directory and the
# canvas size once; the cascades then start Quarne or one of the suite's
# sibling programs with that directory and size code on its command line.

# Home directory as a one-element list (empty when there is none).
set WorkDir [glob -nocomplain ~]
set WorkDir1 ""
set gvResult3 ""

wm title . "GvGraphicsMenu"
catch {wm iconbitmap . brelflag.ico}

frame .f -relief raised -borderwidth 1
pack .f -side top -fill x
menubutton .f.start -text "Start" -width 35 -menu .f.start.m
pack .f.start -side left
set bg [.f.start cget -background]
menu .f.start.m -tearoff 0 -background $bg
.f.start.m add command -label "Setup" -command startsetup
.f.start.m add cascade -label "Grid Display" -menu .f.start.m.grid -state disabled
.f.start.m add cascade -label "Point Data" -menu .f.start.m.point -state disabled
.f.start.m add cascade -label "ASCII Profiles" -menu .f.start.m.ascii -state disabled
.f.start.m add command -label "Exit" -command exit

# Each entry: label, program, whether the canvas code follows the directory.
foreach {menu entries} {
    grid  {Cambrel Cambrel 1  Ostara Ostarax 1  Fenwid fenwid 0}
    point {Halvick Halvick 1  Merrow Merrow 1  Tindal Tindal 0}
    ascii {Quarne Quarne 1  Sorvil Sorvil 1}
} {
    menu .f.start.m.$menu -tearoff 0 -background $bg
    foreach {label program sized} $entries {
        .f.start.m.$menu add command -label $label -command [list runprogram $program $sized]
    }
}
unset bg menu entries label program sized

# The Setup entry: the dialog, then into the working directory. A directory
# that does not exist is reported as a background error; the launcher stays
# where it was and keeps the directory it had.
proc startsetup {} {
    global WorkDir
    set before $WorkDir
    setupdlg
    if {[catch {cd $WorkDir} message]} {
        set WorkDir $before
        error $message
    }
}

proc setupdlg {} {
    global WorkDir WorkDir1 gvResult3
    set WorkDir1 $WorkDir
    set w .setupDlg
    destroy $w
    toplevel $w
    wm title $w "Setup"
    catch {wm iconbitmap $w brelflag.ico}
    wm protocol $w WM_DELETE_WINDOW [list $w.controls.cancel invoke]

    frame $w.r1
    label $w.r1.l -text "Working Directory"
    button $w.r1.b -text "Browse" -command [list setupbrowse $w]
    entry $w.r1.e -width 80 -textvariable WorkDir1
    pack $w.r1.b $w.r1.e -side right -padx 4 -pady 4
    pack $w.r1.l -side left -padx 4 -pady 4
    pack $w.r1 -side top -fill x

    frame $w.r2
    label $w.r2.l -text "Canvas Size"
    frame $w.r2.rb -relief ridge -borderwidth 3
    set i 0
    foreach {text code} {"640 x 480" 10 "800 x 600" 11 "1024 x 768" 12
                         "1152 x 864" 13 "1280 x 960" 14 "1600 x 1200" 15} {
        radiobutton $w.r2.rb.b[incr i] -text $text -value $code -variable Iplotr
        pack $w.r2.rb.b$i -side left
    }
    pack $w.r2.l $w.r2.rb -side left -padx 4 -pady 4
    pack $w.r2 -side top -fill x

    frame $w.controls
    button $w.controls.ok -text "OK" -command {set gvResult3 1}
    button $w.controls.cancel -text "Cancel" -command {set gvResult3 0}
    pack $w.controls.ok $w.controls.cancel -side left -padx 4 -pady 4 -expand yes
    pack $w.controls -side top -fill x

    $w.r1.e icursor end
    focus $w.r1.e
    vwait gvResult3
    destroy $w
    if {$gvResult3 == 1} {
        set WorkDir $WorkDir1
        for {set i 1} {$i <= 4} {incr i} { .f.start.m entryconfigure $i -state normal }
    }
}

# The standard dialog chooses files, not directories: the directory of the
# file chosen becomes the working directory.
proc setupbrowse {w} {
    global WorkDir WorkDir1
    set file [tk_getOpenFile -initialdir $WorkDir -parent $w \
        -title "Select any file in the working directory"]
    if {$file eq ""} return
    set WorkDir1 [join [lrange [split $file /] 0 end-1] /]
    focus $w.controls.ok
}

# Runs a program, found through the search path, and returns when it ends.
# Meanwhile the launcher keeps redrawing but its menu is disabled. A program
# that cannot be started, ends with a non-zero status or writes to its
# standard error fails this command, which Tk reports as a background error.
proc runprogram {program sized} {
    global WorkDir Iplotr runDone
    set arguments [list $WorkDir]
    if {$sized} { lappend arguments [expr {[info exists Iplotr] ? $Iplotr : ""}] }
    set pipe [open |[list $program {*}$arguments] r]
    fconfigure $pipe -blocking 0
    .f.start configure -state disabled
    set runDone($pipe) 0
    fileevent $pipe readable [list runoutput $pipe]
    vwait runDone($pipe)
    unset runDone($pipe)
    .f.start configure -state normal
    fconfigure $pipe -blocking 1
    close $pipe
}

# The program's standard output goes on to the launcher's.
proc runoutput {pipe} {
    global runDone
    set text [read $pipe]
    if {$text ne ""} {
        puts -nonewline stdout $text
        flush stdout
    }
    if {[eof $pipe]} {
        fileevent $pipe readable {}
        set runDone($pipe) 1
    }
}
