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
if {[auto_execok gs] ne ""} {
    .f.c.popmenu add command -label "Print to print.pdf" -command PrintPdf
}
.f.c.popmenu add command -label "Exit" -command GvExit
.f.c.popmenu add separator
.f.c.popmenu add command -label "Undo" -command GvUndo -state disabled -accelerator Ctrl+Z
.f.c.popmenu add command -label "Redo" -command GvRedo -state disabled -accelerator Ctrl+Y
.f.c.popmenu add command -label "Fit densities to gravity" -command GvFitGrav
.f.c.popmenu add command -label "Fit susceptibilities to magnetics" -command GvFitMag
bind .f.c <ButtonPress-3> {tk_popup .f.c.popmenu %X %Y}
bind . <Control-z> GvUndo
bind . <Control-y> GvRedo
bind . <Control-Shift-Z> GvRedo

# The core says whether there is something to undo and to redo.
proc UndoState {undo redo} {
    .f.c.popmenu entryconfigure Undo -state [expr {$undo ? "normal" : "disabled"}]
    .f.c.popmenu entryconfigure Redo -state [expr {$redo ? "normal" : "disabled"}]
}

# The fit's proposal: its text, and OK (when it may be applied) and Cancel.
# Returns 1 for OK.
proc FitDialog {title text canapply} {
    set w .fit
    catch {destroy $w}
    toplevel $w
    wm title $w $title
    set lines [llength [split $text \n]]
    text $w.t -width 72 -height [expr {min($lines, 40)}] -font {Courier 10} -wrap none
    $w.t insert end $text
    $w.t configure -state disabled
    frame $w.b
    button $w.b.ok -text OK -width 8 -command {set ::fitanswer 1}
    button $w.b.cancel -text Cancel -width 8 -command {set ::fitanswer 0}
    if {!$canapply} { $w.b.ok configure -state disabled }
    pack $w.b.ok $w.b.cancel -side left -padx 4 -pady 4
    pack $w.t -side top -fill both -expand yes
    pack $w.b -side bottom
    wm protocol $w WM_DELETE_WINDOW {set ::fitanswer 0}
    set ::fitanswer 0
    grab $w
    vwait ::fitanswer
    grab release $w
    destroy $w
    return $::fitanswer
}

# The whole plot as PostScript for paper. The plot fills the canvas's
# configured size; printing that area, not the window's, gives the same print
# whether the window is shown, withdrawn or resized. The canvas background is
# not printed, so on a black background the screen's colours are mapped as
# the white-background palette has them: white ink prints black, linework
# drawn in the background colour (erased) prints white, and the two grays
# change places.
proc PrintPostScript {args} {
    set c .f.c
    array set map {}
    if {[PaperIsDark $c]} {
        foreach {screen paper} {white black black white LightGray DarkGray DarkGray LightGray} {
            lassign [winfo rgb $c $paper] r g b
            set map($screen) [format "%.4f %.4f %.4f setrgbcolor" \
                [expr {$r / 65535.0}] [expr {$g / 65535.0}] [expr {$b / 65535.0}]]
        }
    }
    $c postscript -colormap map -x 0 -y 0 \
        -width [winfo pixels $c [$c cget -width]] \
        -height [winfo pixels $c [$c cget -height]] {*}$args
}

proc PaperIsDark {c} {
    lassign [winfo rgb $c [$c cget -background]] r g b
    expr {$r + $g + $b < 3 * 32768}
}

# Writes print.ps in the current directory, replacing any earlier print.
proc PrintCanvas {} {
    PrintPostScript -file print.ps
}

# The same print as print.pdf, made by Ghostscript from the PostScript.
proc PrintPdf {} {
    exec gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pdfwrite -sOutputFile=print.pdf - \
        << [PrintPostScript]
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

    # A dialog destroyed while it waits (with the main window, say) answers
    # Cancel, so that its caller is not left waiting for ever.
    bind $win <Destroy> [list apply {{w win var} {
        if {$w eq $win} { set ::$var 0 }
    }} %W $win $varName]
    vwait $varName

    if {[winfo exists $win]} {
        bind $win <Destroy> {}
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
#
# The canvas and the menus stay live while the box is awaited, so another
# operation may run meanwhile, and its dialog writes the same gvResult
# variables: the wait therefore ends on a box of its own (box(done) holds
# the number of the wait the last box was for), not on any write of
# gvResult4. A Window pressed again meanwhile waits inside the first; the
# next box is the inner one's and the first goes on waiting, its bindings
# kept.

proc BoxInit {} {
    global box
    set mine [incr box(serial)]
    lappend box(waiting) $mine
    catch {unset box(anchor)}
    catch {unset box(last)}
    bind .f.c <ButtonPress-1> {BoxBegin %W %x %y}
    bind .f.c <B1-Motion> {BoxDrag %W %x %y}
    bind .f.c <ButtonRelease-1> {BoxEnd %W %x %y}
    while {![info exists box(done)] || $box(done) != $mine} {
        vwait box(done)
    }
    set box(waiting) [lrange $box(waiting) 0 end-1]
    if {[llength $box(waiting)] == 0} {
        bind .f.c <ButtonPress-1> {}
        bind .f.c <B1-Motion> {}
        bind .f.c <ButtonRelease-1> {}
    }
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
# wait goes on. A box ends the innermost wait.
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
    if {[info exists box(waiting)] && [llength $box(waiting)]} {
        set box(done) [lindex $box(waiting) end]
    }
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
#
# Every widget is bound to its variable by name and every command is built
# as a list, so nothing the user types or picks is ever run as a script.

# A new dialog window with its title (dialog_create gives it the program's
# icon).
proc DialogBegin {title} {
    set w [dialog_create Dialog]
    wm title $w $title
    return $w
}

# The next row of the dialog (.info.r1, .info.r2, ...), filling horizontally.
proc DialogRow {w} {
    set info [dialog_info $w]
    set row $info.r[expr {[llength [winfo children $info]] + 1}]
    frame $row
    pack $row -side top -fill x
    return $row
}

# A row label; a label of fixed width shows its text right-justified.
proc DialogLabel {path text {width ""} {side left}} {
    if {$width eq ""} {
        label $path -text $text
    } else {
        label $path -text $text -width $width -anchor e -justify right
    }
    pack $path -side $side -padx 4
}

# Labelled entries in a row, $row.l1 $row.e1, $row.l2 $row.e2, ...; items
# are label text, label width ({} for none) and variable for each entry.
proc DialogEntries {row entryWidth items} {
    set n 0
    foreach {text width var} $items {
        incr n
        DialogLabel $row.l$n $text $width
        entry $row.e$n -width $entryWidth -textvariable $var
        pack $row.e$n -side left -padx 4
    }
}

# A labelled row of one entry; returns the row.
proc DialogEntryRow {w text labelWidth var entryWidth} {
    set row [DialogRow $w]
    DialogEntries $row $entryWidth [list $text $labelWidth $var]
    return $row
}

# A radio-button group $row.rb (ridge border) with buttons b1, b2, ... for
# the text and value pairs; stacked groups stand in one left-aligned column.
proc DialogRadios {row var choices {stacked 0}} {
    frame $row.rb -relief ridge -borderwidth 3
    set n 0
    foreach {text value} $choices {
        set b [radiobutton $row.rb.b[incr n] -text $text -value $value -variable $var]
        if {$stacked} {
            pack $b -side top -anchor w
        } else {
            pack $b -side left -fill both -expand yes
        }
    }
    pack $row.rb -side left -padx 4
}

# A labelled row of one radio-button group; returns the row.
proc DialogRadioRow {w text labelWidth var choices {stacked 0}} {
    set row [DialogRow $w]
    DialogLabel $row.l1 $text $labelWidth
    DialogRadios $row $var $choices $stacked
    return $row
}

# A "Browse" button $row.browse that asks for a file (open, or save) and
# stores the chosen path, empty when the browser is cancelled, in var; the
# focus then moves to next, if given.
proc DialogBrowse {row w var types title next {kind open} {width ""} {side left}} {
    button $row.browse -text "Browse" \
        -command [list DialogBrowseFile $w $var $types $title $next $kind]
    if {$width ne ""} {
        $row.browse configure -width $width
    }
    pack $row.browse -side $side -padx 4
}

proc DialogBrowseFile {w var types title next kind} {
    global WorkDir
    upvar #0 $var value
    set browser [expr {$kind eq "save" ? "tk_getSaveFile" : "tk_getOpenFile"}]
    set value [$browser -filetypes $types -initialdir $WorkDir -title $title -parent $w]
    if {$next ne "" && [winfo exists $next]} {
        focus $next
    }
}

# The file types of the browsers: ASCII files of the given extensions, then
# all files.
proc DialogTypes {args} {
    return [list [list "ASCII Files" $args] [list "All Files" *]]
}

# OK (the default) writes 1 and Cancel 0 into var; cancelScript runs after
# Cancel has written it. Return anywhere in the dialog presses OK, closing
# the window presses Cancel.
proc DialogButtons {w var {cancelScript ""}} {
    set c [dialog_controls $w]
    button $c.ok -text "OK" -default active -command [list set ::$var 1]
    set cancel [list set ::$var 0]
    if {$cancelScript ne ""} {
        append cancel "; $cancelScript"
    }
    button $c.cancel -text "Cancel" -command $cancel
    pack $c.ok $c.cancel -side left -padx 4 -pady 4 -expand yes
    bind $w <Return> [list $c.ok invoke]
    wm protocol $w WM_DELETE_WINDOW [list $c.cancel invoke]
}

# A label's width in characters is a least width: where the font needs more
# room for a text, the fixed-width labels of that column (l1, l2, ... of the
# rows) all widen alike, so that no text is cut and the columns stay aligned.
proc DialogFitLabels {w} {
    set labels {}
    foreach row [winfo children [dialog_info $w]] {
        foreach l [winfo children $row] {
            if {[winfo class $l] eq "Label" && [$l cget -width] > 0} {
                lappend labels $l
            }
        }
    }
    foreach l $labels {
        set font [$l cget -font]
        set chars [expr {int(ceil(double([font measure $font [$l cget -text]])
            / max(1, [font measure $font 0])))}]
        set column [winfo name $l]
        if {![info exists need($column)] || $need($column) < $chars} {
            set need($column) $chars
        }
    }
    foreach l $labels {
        set column [winfo name $l]
        if {[$l cget -width] < $need($column)} {
            $l configure -width $need($column)
        }
    }
}

# Gives the keyboard focus to a field (or, without one, to the dialog, so
# that Return still reaches it), waits modally for var and destroys the
# window.
proc DialogShow {w var {field ""}} {
    DialogFitLabels $w
    focus [expr {$field eq "" ? $w : $field}]
    dialog_wait $w $var
    destroy $w
}

# Start-up dialog. A refused answer (a file that cannot be read) brings it
# back with the user's answers still in the variables, so its own presets of
# the canvas code, background and mode apply only the first time it opens.
proc quarnedlg {} {
    global Iplotr quarnedlgShown
    set w [DialogBegin "Quarne"]
    set info [dialog_info $w]

    set row [DialogEntryRow $w "Command File" 16 gvResult1 50]
    DialogBrowse $row $w gvResult1 [DialogTypes .prm .cmd .txt] "Command File" \
        $info.r2.rb.b1 open 10
    DialogRadioRow $w "Iplotr" 16 gvResult2 {10 10 11 11 12 12 13 13 14 14 15 15}
    DialogRadioRow $w "Background" 16 gvResult3 {Black 1 White -1}
    set row [DialogEntryRow $w "Magnetic Profile File" 16 gvResult4 50]
    DialogBrowse $row $w gvResult4 [DialogTypes .pro .mag .mvl .txt] \
        "Magnetic Profile File" $info.r5.e1 open 10
    set row [DialogEntryRow $w "Gravity Profile File" 16 gvResult5 50]
    DialogBrowse $row $w gvResult5 [DialogTypes .pro .grv .mvl .txt] \
        "Gravity Profile File" $info.r6.e1 open 10
    DialogEntries [DialogRow $w] 10 {Startx 16 gvResult6 Delx 5 gvResult7 Nobs 5 gvResult8}
    DialogEntries [DialogRow $w] 10 {Magalt 16 gvResult9 Grvalt 5 gvResult10}
    DialogRadioRow $w "Mode" 16 gvResult11 {mag m grav g both b}

    # Cancel ends the program. The host's own end-of-program binding on the
    # main window is made only after the start-up, so the end is explicit.
    DialogButtons $w gvResult12 {destroy .; exit}
    set c [dialog_controls $w]
    button $c.help -text "Help" -command [list quarnedlgHelp $w]
    pack $c.help -side left -padx 4 -pady 4 -expand yes

    if {![info exists quarnedlgShown]} {
        set quarnedlgShown 1
        set ::gvResult2 $Iplotr
        set ::gvResult3 1
        set ::gvResult11 b
    }
    DialogShow $w gvResult12 $info.r1.e1
}

proc quarnedlgHelp {w} {
    tk_messageBox -parent $w -type ok -icon info -title "Quarne Help" -message \
"To begin gravity and magnetic profile modeling, you can:
(1) enter parameters through a namelist command file,
(2) select iplotr and enter a gravity and/or magnetic profile file, or
(3) select iplotr and mode and enter startx, delx, nobs, magalt, grvalt.
"
}

# Geology overlay and cross-section files. Row 1 has its label at the left
# and its entry and button at the right; row 2 stands wholly at the right.
proc geologydlg {} {
    set w [DialogBegin "Geology Files"]
    set c [dialog_controls $w]
    set row1 [DialogRow $w]
    set row2 [DialogRow $w]

    DialogBrowse $row1 $w gvResult1 [DialogTypes .geo .asc .txt] "Input Geology File" \
        $row2.e1 open "" right
    entry $row1.e1 -width 50 -textvariable gvResult1
    pack $row1.e1 -side right -padx 4
    DialogLabel $row1.l1 "Input Geology File"

    DialogBrowse $row2 $w gvResult2 [DialogTypes .sec .asc .txt] \
        "Input Cross Section File" $c.ok open "" right
    entry $row2.e1 -width 50 -textvariable gvResult2
    pack $row2.e1 -side right -padx 4
    DialogLabel $row2.l1 "Input Cross Section File" "" right

    DialogButtons $w gvResult3
    set ::gvResult1 " "
    set ::gvResult2 " "
    DialogShow $w gvResult3 $row1.e1
}

# Earth's field and profile azimuth. The blanks show empty fields that keep
# the current values when left alone.
proc magparmsdlg {} {
    set w [DialogBegin "Magnetic Field Parameters"]
    set n 0
    foreach text {"Field Strength" "Field Incl" "Field Decl" "Profile Azimuth"} {
        DialogEntryRow $w $text 16 gvResult[incr n] 50
        set ::gvResult$n " "
    }
    DialogButtons $w gvResult5
    DialogShow $w gvResult5 [dialog_info $w].r1.e1
}

# Field direction of the pseudomagnetic field; the core presets the values.
proc pmagparmsdlg {} {
    set w [DialogBegin "Pseudomagnetic Field Parameters"]
    set n 0
    foreach text {"Field Incl" "Field Decl" "Profile Azimuth"} {
        DialogEntryRow $w $text 16 gvResult[incr n] 50
    }
    DialogButtons $w gvResult4
    DialogShow $w gvResult4 [dialog_info $w].r1.e1
}

proc upcontdlg {} {
    set w [DialogBegin "Upward Continuation"]
    set n 0
    foreach text {"Distance" "Lowpass Start (0 to 3.14)" "Lowpass Decay (>0)"} {
        DialogEntryRow $w $text 20 gvResult[incr n] 50
        set ::gvResult$n " "
    }
    DialogButtons $w gvResult4
    DialogShow $w gvResult4 [dialog_info $w].r1.e1
}

proc itgravdlg {} {
    set w [DialogBegin "Iterative Gravity Inversion"]
    DialogEntries [DialogRow $w] 20 {Iterations 20 gvResult1 Epsilon 20 gvResult2}
    DialogEntries [DialogRow $w] 20 {
        "Density Contrast" 20 gvResult3 "Reference Plane Depth" 20 gvResult4
    }
    DialogEntryRow $w "Constant to Add to Profile" 20 gvResult6 20
    DialogRadioRow $w "Mode" 20 gvResult5 {Ridge r Basin b}
    DialogRadioRow $w "Color" 20 gvResult7 {
        purple 1 blue 9 cyan 11 green 2 yellow 14 orange 6 red 12 magenta 13
    }
    DialogButtons $w gvResult8
    set ::gvResult1 5
    set ::gvResult2 .01
    set ::gvResult5 b
    set ::gvResult7 9
    DialogShow $w gvResult8 [dialog_info $w].r1.e1
}

# The two model-file dialogs differ in title, label and browser.
proc ModelFileDialog {title kind} {
    set w [DialogBegin $title]
    set label [expr {$kind eq "save" ? "New Model File" : "Input Model File"}]
    set row [DialogEntryRow $w $label "" gvResult1 50]
    DialogBrowse $row $w gvResult1 [DialogTypes .mod .asc .txt] $label "" $kind
    DialogButtons $w gvResult2
    DialogShow $w gvResult2 $row.e1
}

proc editmoddlg {} {
    ModelFileDialog "Model File" open
}

proc newmoddlg {} {
    ModelFileDialog "New Model File" save
}

proc propdlg {} {
    set w [DialogBegin "Body Properties"]
    DialogEntries [DialogRow $w] 20 {
        "Density Contrast" 20 gvResult1 "Magnetic Susceptibility" 20 gvResult2
    }
    DialogEntries [DialogRow $w] 20 {
        "Near-side Extent (positive)" 20 gvResult3 "Far-side Extent (negative)" 20 gvResult4
    }
    DialogEntryRow $w "Remanent Magnetization" 20 gvResult5 20
    DialogEntries [DialogRow $w] 20 {
        "Remanent Inclination" 20 gvResult6 "Remanent Declination" 20 gvResult7
    }
    DialogButtons $w gvResult8
    DialogShow $w gvResult8 [dialog_info $w].r1.e1
}

# Choices shared by the depth methods.
set DialogSheet2 {
    "magnetic sheet or density line" 1 "magnetic contact or density sheet" 0
}
set DialogSheet3 [concat $DialogSheet2 {both 2}]

proc mswdlg {} {
    global DialogSheet2
    set w [DialogBegin "Multi-Source Werner Solutions"]
    DialogRadioRow $w "Window length" 35 gvResult1 {21 0 43 1 87 2 175 3 351 4}
    DialogEntryRow $w "Clustering radius as a percent of depth" 35 gvResult2 20
    DialogEntryRow $w "Minimum number of solutions in a cluster" 35 gvResult3 20
    DialogRadioRow $w "Number of sources" 35 gvResult4 {
        1 1 2 2 3 3 4 4 5 5 6 6 7 7 8 8 9 9 10 10
    }
    DialogRadioRow $w "Solution type" 35 gvResult6 $DialogSheet2 1
    DialogRadioRow $w "Plot individual solutions?" 35 gvResult7 {yes 1 no 0}
    DialogButtons $w gvResult8
    DialogShow $w gvResult8
}

proc exteuldlg {} {
    global DialogSheet3
    set w [DialogBegin "Extended Euler Solutions"]
    DialogRadioRow $w "Solution type" 20 gvResult1 $DialogSheet3 1
    DialogEntryRow $w "Window length (5 - 51)" 35 gvResult2 20
    DialogEntryRow $w "Maximum depth error as a percent" 35 gvResult3 20
    DialogEntryRow $w "Clustering radius" 35 gvResult4 20
    DialogEntryRow $w "Minimum number of solutions in a cluster" 35 gvResult5 20
    DialogRadioRow $w "Plot individual solutions?" 35 gvResult6 {yes 1 no 0}
    DialogButtons $w gvResult7
    DialogShow $w gvResult7
}

proc eulerdlg {} {
    set w [DialogBegin "Euler Solutions"]
    DialogRadioRow $w "Specify Euler Dimension?" 35 gvResult1 {yes 3 no 4}
    DialogEntryRow $w "Euler Dimension" 35 gvResult2 20
    DialogEntryRow $w "Window Length (5 - 51)" 35 gvResult3 20
    DialogEntryRow $w "Tolerance (zero for all solutions)" 35 gvResult4 20
    DialogButtons $w gvResult5
    DialogShow $w gvResult5
}

proc ansigdlg {} {
    global DialogSheet3
    set w [DialogBegin "Analytic Signal Solutions"]
    DialogRadioRow $w "Plot curves?" 20 gvResult1 {yes 3 no 4}
    DialogRadioRow $w "Solution type" 20 gvResult3 $DialogSheet3 1
    set row [DialogEntryRow $w "Window length (3 - 51)" 20 gvResult2 20]
    DialogEntryRow $w "Minimum amplitude" 20 gvResult4 20
    DialogButtons $w gvResult5
    set ::gvResult2 " "
    DialogShow $w gvResult5 $row.e1
}

proc hgraddlg {} {
    set w [DialogBegin "Horizontal Gradient Solutions"]
    DialogRadioRow $w "Plot curves?" 20 gvResult1 {yes 3 no 4}
    set row [DialogEntryRow $w "Window Length (3 - 51)" 20 gvResult2 20]
    DialogButtons $w gvResult5
    set ::gvResult2 " "
    DialogShow $w gvResult5 $row.e1
}

proc locwavdlg {} {
    set w [DialogBegin "Local Wavenumber Solutions"]
    DialogRadioRow $w "Plot local wavenumber curve?" 25 gvResult1 {yes 3 no 4}
    DialogRadioRow $w "Plot local depth curve?" 25 gvResult2 {yes 3 no 4}
    set row [DialogEntryRow $w "Window Length (3 - 51)" 25 gvResult3 20]
    DialogButtons $w gvResult5
    set ::gvResult3 " "
    DialogShow $w gvResult5 $row.e1
}

proc autocordlg {} {
    set w [DialogBegin "Autocorrelation Solutions"]
    DialogLabel [DialogRow $w].l1 "Min               Max     " 50
    set row [DialogRow $w]
    DialogEntries $row 10 {"Window Length" 30 gvResult1}
    entry $row.e2 -width 10 -textvariable gvResult2
    pack $row.e2 -side left -padx 4
    DialogEntryRow $w "Convergence for primary depths" 30 gvResult3 10
    DialogEntryRow $w "Convergence for secondary depths" 30 gvResult4 10
    DialogEntryRow $w "Subsampling factor" 30 gvResult5 10
    DialogRadioRow $w "Plot curves?" 30 gvResult6 {yes 1 no 0}
    DialogButtons $w gvResult7
    DialogShow $w gvResult7 $row.e1
}

proc wernerdlg {} {
    set w [DialogBegin "Werner Solutions"]
    DialogEntryRow $w "Degree of interference polynomial" 30 gvResult1 10
    set row [DialogEntryRow $w "Clustering radius as a percent of depth" 30 gvResult2 10]
    DialogRadioRow $w "Plot individual solutions?" 30 gvResult3 {yes 1 no 0}
    DialogButtons $w gvResult4
    DialogShow $w gvResult4 $row.e1
}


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
