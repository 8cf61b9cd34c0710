# quarne.tcl: the user interface of Quarne.
#
# One canvas with a column of menu buttons to its right. Each menu is a frame
# of buttons; the frames replace one another in the same place. A button either
# switches menus or runs one application command (Gv...), which does the work
# in the program's core. The script itself never computes: the core asks for
# values through the dialog procedures below and reads the gvResult1 ...
# gvResult12 variables back once a procedure returns.
#
# Contents, in order: the main window and its menus; the canvas popup menu;
# the dialog framework; the canvas interactions the core waits on (rubber-band
# box, point picks, profile selection); the dialogs; the text viewer and help;
# the start-up lines, which must stay last.

# ---------------------------------------------------------------------------
# Main window

frame .f -relief raised -borderwidth 2
pack .f -expand yes -fill both

canvas .f.c -width 640 -height 480 -background black
pack .f.c -side left -fill y

# MenuFrame path {button label colour command ...}
# Builds one menu frame; an empty colour keeps the default text colour.
proc MenuFrame {path buttons} {
    frame $path -relief sunken -borderwidth 2
    foreach {name label colour command} $buttons {
        button $path.$name -text $label -width 9 -font system -command $command
        if {$colour ne ""} {
            $path.$name configure -foreground $colour
        }
        pack $path.$name -side top -fill both -expand yes
    }
}

# Opening menu.
MenuFrame .f.bf1 {
    b101 "Profile" {} {pack forget .f.bf1; pack .f.bf2 -side left -fill both}
    b102 "Model"   {} {pack forget .f.bf1; pack .f.bf3 -side left -fill both}
    b103 "Window"  {} GvWindow
    b104 "Reset"   {} GvReset
    b105 "Geology" {} GvGeology
    b106 "Clear"   {} GvClear
    b107 "Exit"    {} GvExit
}

# Profile menu.
MenuFrame .f.bf2 {
    b201 "Terrace" {}        GvTerrace
    b202 "RedPol"  DeepPink  GvRedPol
    b203 "PsdoMag" orange    GvPsdMag
    b204 "PsdoGrv" purple    GvPsdGrv
    b205 "Spline"  {}        GvSpline
    b206 "ClrProf" {}        GvClearProf
    b207 "Clear"   {}        GvClear
    b208 "Return"  {}        {pack forget .f.bf2; pack .f.bf1 -side left -fill y}
}

# Model menu.
MenuFrame .f.bf3 {
    b301 "Depth"   {}    {pack forget .f.bf3; pack .f.bf4 -side left -fill y}
    b302 "EditMod" {}    {pack forget .f.bf3; pack .f.bf5 -side left -fill y}
    b303 "Upcont"  green GvUpCont
    b304 "Itgrav"  {}    GvItGrav
    b305 "Swap"    {}    GvSwap
    b306 "Clear"   {}    GvClear
    b307 "Return"  {}    {pack forget .f.bf3; pack .f.bf1 -side left -fill y}
}

# Depth menu, in packing order; the widget names do not follow it.
MenuFrame .f.bf4 {
    b401 "MSW"     {} GvMSW
    b402 "Euler"   {} GvEuler
    b411 "ExtEul"  {} GvExtEul
    b403 "Ansig"   {} GvAnsig1
    b404 "Hgrad"   {} GvHgrad
    b405 "Locwav"  {} GvLocwav
    b406 "Autocor" {} GvAutocor
    b407 "Werner"  {} GvWerner
    b408 "Save"    {} GvSave
    b409 "Clear"   {} GvClear
    b410 "Return"  {} {pack forget .f.bf4; pack .f.bf3 -side left -fill y}
}

# Model-edit menu. PickCor lends "New Bod" to the corner picks.
MenuFrame .f.bf5 {
    b501 "New Mod" {} GvNewMod
    b502 "EditMod" {} GvEditMod
    b503 "New Bod" {} GvNewBod
    b504 "Del Bod" {} GvDelBod
    b505 "New Cor" {} GvNewCor
    b506 "Del Cor" {} GvDelCor
    b507 "Mov Cor" {} GvMovCor
    b508 "Prop"    {} GvProp
    b509 "Calc"    {} GvCalc
    b510 "Return"  {} {pack forget .f.bf5; pack .f.bf3 -side left -fill y}
}

# Profile selection menu, shown only while the core asks which profile to
# use. The colours are those the profiles are drawn in. gvResult2 is written
# last because writing it ends the wait.
MenuFrame .f.bf6 {
    b601 "Mag"     DarkOrange1 {set gvResult1 1; set gvResult2 1}
    b602 "Grav"    DeepSkyBlue {set gvResult1 2; set gvResult2 1}
    b603 "RedPol"  DeepPink    {set gvResult1 3; set gvResult2 1}
    b604 "PsdoMag" orange      {set gvResult1 4; set gvResult2 1}
    b605 "PsdoGrv" purple      {set gvResult1 5; set gvResult2 1}
    b606 "Upcont"  green       {set gvResult1 6; set gvResult2 1}
    b607 "None"    {}          {set gvResult1 0; set gvResult2 0}
}

pack .f.bf1 -side left -fill y

# ---------------------------------------------------------------------------
# Canvas popup menu (mouse button 3)

menu .f.c.popmenu -tearoff 0
.f.c.popmenu add command -label "Help" -command display_help
.f.c.popmenu add command -label "Print to print.ps" -command PrintCanvas
.f.c.popmenu add command -label "Exit" -command GvExit
bind .f.c <ButtonPress-3> {tk_popup .f.c.popmenu %X %Y}

# Writes the whole plot as PostScript to print.ps in the current directory,
# replacing any earlier print. The plot fills the canvas's configured size;
# printing that area, not the window's, gives the same print whether the
# window is shown, withdrawn or resized.
proc PrintCanvas {} {
    set c .f.c
    $c postscript -file print.ps -x 0 -y 0 \
        -width [winfo pixels $c [$c cget -width]] \
        -height [winfo pixels $c [$c cget -height]]
}

# ---------------------------------------------------------------------------
# Dialog framework
#
# A dialog is a toplevel with an information frame (the dialog's rows), a
# separator and a controls frame (its buttons). dialog_wait shows it modally
# and returns when the given global variable is written; the dialog procedure
# then destroys it.

# A press anywhere in the application during a modal wait reaches the grab
# window; bring the dialog back to the front so it cannot get lost.
bind modalDialog <ButtonPress> {
    wm deiconify %W
    raise %W
}

proc dialog_create {class {win "auto"}} {
    if {$win eq "auto"} {
        set count 1
        while {[winfo exists .dialog$count]} {
            incr count
        }
        set win .dialog$count
    }
    toplevel $win -class $class
    catch {wm iconbitmap $win brelflag.ico}

    frame $win.info
    pack $win.info -expand yes -fill both -padx 4 -pady 4
    frame $win.sep -height 2 -borderwidth 1 -relief sunken
    pack $win.sep -fill x -pady 4
    frame $win.controls
    pack $win.controls -fill x -padx 4 -pady 4

    wm title $win $class
    wm group $win .
    after idle [list dialog_minsize $win]
    return $win
}

# The dialog may not shrink below what its rows need. Runs when idle, once the
# rows exist; the window may be gone by then.
proc dialog_minsize {win} {
    if {![winfo exists $win]} {
        return
    }
    update idletasks
    if {[winfo exists $win]} {
        wm minsize $win [winfo reqwidth $win] [winfo reqheight $win]
    }
}

proc dialog_info {win} {
    return "$win.info"
}

proc dialog_controls {win} {
    return "$win.controls"
}

proc dialog_wait {win varName} {
    dialog_safeguard $win

    set x [expr {[winfo rootx .] + 50}]
    set y [expr {[winfo rooty .] + 50}]
    wm geometry $win "+$x+$y"
    wm deiconify $win

    # A grab needs a viewable window, so wait for the map; a window destroyed
    # before it was shown has nothing to wait for. Another dialog's grab is
    # taken over here and handed back below, so an outer dialog stays modal
    # after an inner one closes.
    set oldGrab [grab current .]
    if {![winfo viewable $win] && [catch {tkwait visibility $win}]} {
        return
    }
    catch {grab set $win}

    vwait $varName

    if {[winfo exists $win]} {
        grab release $win
        wm withdraw $win
    }
    if {$oldGrab ne "" && $oldGrab ne $win && [winfo exists $oldGrab]
            && [winfo viewable $oldGrab]} {
        catch {grab set $oldGrab}
    }
}

proc dialog_safeguard {win} {
    if {[lsearch -exact [bindtags $win] modalDialog] < 0} {
        bindtags $win [linsert [bindtags $win] 0 modalDialog]
    }
}

# ---------------------------------------------------------------------------
# Rubber-band box (zoom window). The box, in canvas pixels, ends up as
# gvResult1 left, gvResult2 right, gvResult3 top, gvResult4 bottom; the canvas
# orders a rectangle's corners itself, so the drag may go either way.

proc BoxInit {} {
    global box
    catch {unset box(anchor)}
    catch {unset box(last)}
    bind .f.c <ButtonPress-1> {BoxBegin %W %x %y}
    bind .f.c <B1-Motion> {BoxDrag %W %x %y}
    bind .f.c <ButtonRelease-1> {BoxEnd %W %x %y}
    vwait gvResult4
    bind .f.c <ButtonPress-1> {}
    bind .f.c <B1-Motion> {}
    bind .f.c <ButtonRelease-1> {}
}

proc BoxBegin {w x y} {
    global box
    set box(anchor) [list $x $y]
    catch {unset box(last)}
}

proc BoxDrag {w x y} {
    global box
    if {![info exists box(anchor)]} {
        return
    }
    if {[info exists box(last)]} {
        $w delete $box(last)
    }
    lassign $box(anchor) x0 y0
    set box(last) [$w create rectangle $x0 $y0 $x $y -outline gray -tags box]
}

# A press and release without motion drew no box: nothing is set and the
# wait goes on.
proc BoxEnd {w x y} {
    global box gvResult1 gvResult2 gvResult3 gvResult4
    set coords [$w coords box]
    catch {unset box(anchor)}
    catch {unset box(last)}
    if {[llength $coords] != 4} {
        return
    }
    $w delete box
    lassign $coords gvResult1 gvResult3 gvResult2 gvResult4
}

# ---------------------------------------------------------------------------
# Point picks. A button-1 release on the canvas gives x in gvResult1 and then
# y in gvResult2; writing gvResult2 ends the wait.

proc PickBinding {} {
    bind .f.c <ButtonRelease-1> {set gvResult1 %x; set gvResult2 %y}
}

# Corner pick. "New Bod" meanwhile answers gvResult2 = -1: it closes a new
# body or ends a corner operation.
proc PickCor {} {
    PickBinding
    .f.bf5.b503 configure -command {set gvResult2 -1}
    vwait gvResult2
    .f.bf5.b503 configure -command GvNewBod
    bind .f.c <ButtonRelease-1> {}
}

# Body pick.
proc PickBod {} {
    PickBinding
    vwait gvResult2
    bind .f.c <ButtonRelease-1> {}
}

# Swap confirmation: pressing "Swap" again answers gvResult2 = -1.
proc swapdlg {} {
    PickBinding
    .f.bf3.b305 configure -command {set gvResult2 -1}
    vwait gvResult2
    .f.bf3.b305 configure -command GvSwap
    bind .f.c <ButtonRelease-1> {}
}

# ---------------------------------------------------------------------------
# Profile selection. The profile selection menu stands in for the menu that
# asked until one of its buttons writes gvResult2.

proc SelectProfile {menu} {
    pack forget $menu
    pack .f.bf6 -side left -fill y
    vwait gvResult2
    pack forget .f.bf6
    pack $menu -side left -fill y
}

# Terracing, from the profile menu.
proc selectdlg {} {
    SelectProfile .f.bf2
}

# Upward continuation and iterative gravity, from the model menu.
proc selectdlg1 {} {
    SelectProfile .f.bf3
}

# The depth methods, from the depth menu.
proc selectdlg2 {} {
    SelectProfile .f.bf4
}

# ---------------------------------------------------------------------------
# Dialogs
#
# One procedure per form the core asks (start-up, geology files, field
# parameters, continuation, inversion, model files, body properties and the
# depth methods). Each builds its window with dialog_create, binds its
# entries and radio buttons to gvResult variables, writes 1 (OK) or 0
# (Cancel) into its last variable and waits on it with dialog_wait.



# ---------------------------------------------------------------------------
# Text viewer and help

proc textdisplay_create {{title "Text Display"}} {
    set top [dialog_create Textdisplay]
    wm title $top $title

    set info [dialog_info $top]
    scrollbar $info.sbar -command [list $info.text yview]
    pack $info.sbar -side right -fill y
    text $info.text -wrap word -width 90 -height 30 \
        -yscrollcommand [list $info.sbar set]
    pack $info.text -side left -expand yes -fill both

    set cntls [dialog_controls $top]
    button $cntls.dismiss -text "Dismiss" -command [list destroy $top]
    pack $cntls.dismiss -pady 4
    focus $cntls.dismiss

    $info.text configure -state disabled
    $info.text tag configure normal -spacing1 6 \
        -font -*-helvetica-medium-r-normal--*-120-*
    $info.text tag configure heading -spacing1 0.2i \
        -font -*-helvetica-bold-r-normal--*-120-*
    $info.text tag configure bold -font -*-helvetica-bold-r-normal--*-120-*
    $info.text tag configure italic -font -*-helvetica-medium-o-normal--*-120-*
    $info.text tag configure typewriter -wrap none \
        -font -*-courier-medium-r-normal--*-120-*
    return $top
}

# Shows a whole file; a built-in file of that name comes before the disk.
proc textdisplay_file {top fname} {
    set fid [open $fname r]
    set contents [read $fid]
    close $fid

    set text "[dialog_info $top].text"
    $text configure -state normal
    $text delete 1.0 end
    $text insert end $contents typewriter
    $text configure -state disabled
}

proc display_help {} {
    set top [textdisplay_create "Quarne Help"]
    textdisplay_file $top quarne.hlp
}

# ---------------------------------------------------------------------------
# Start-up. The main window stays hidden until the plot is set up, after the
# start-up dialog has been answered. The launcher passes the working directory
# and the canvas code; a single argument is ignored.

wm geometry . +1+1
wm withdraw .

if {$argc < 2} {
    set WorkDir [pwd]
    set Iplotr 10
} else {
    set WorkDir [lindex $argv 0]
    set Iplotr [lindex $argv 1]
    if {[catch {cd $WorkDir} message]} {
        # Nothing is visible yet; say why before leaving.
        tk_messageBox -type ok -icon error -title "Quarne" -message $message
        exit 1
    }
}

GvStart1
