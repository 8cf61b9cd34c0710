! Reference reader of the command file's group parms: gfortran reads each
! case file given on the command line and writes what it got, one line per
! variable the program uses (reals as their bit patterns), or "error".
! Usage: parms_oracle output case1 case2 ...
program parms_oracle
  implicit none
  character(len=56) :: mfile, gfile, hfile, ifmtg, ifmth, ofmtg, ofmth, title1, title2, title3
  character(len=20) :: titlx, titlz, titlg, titlh
  character(len=1) :: compon
  integer :: iave, jave, istatn, iparsh, labelv, numbod, iplotr, lintx, lintz, lintg, linth
  real :: efield, einc, edec, azmuth, vex
  real :: plenth, xlimit, ylimit, sizea, sizet, sizel, xscale, adelx, zscale, adelz
  real :: gscale, adelg, hscale, adelh
  real :: xxx(2), zzz(2), ggg(2), hhh(2)
  namelist /parms/ mfile, gfile, hfile, iave, jave, efield, einc, edec, azmuth, vex, &
      ifmtg, ifmth, ofmtg, ofmth, title1, title2, title3, titlx, titlz, titlg, titlh, &
      compon, istatn, iparsh, labelv, numbod, iplotr, lintx, lintz, lintg, linth, &
      plenth, xlimit, ylimit, sizea, sizet, sizel, xscale, adelx, zscale, adelz, &
      gscale, adelg, hscale, adelh, xxx, zzz, ggg, hhh
  character(len=4096) :: path
  integer :: k, ios, out

  call get_command_argument(1, path)
  open(newunit=out, file=trim(path), status='replace', action='write')
  do k = 2, command_argument_count()
    call get_command_argument(k, path)
    mfile = ' '
    gfile = ' '
    hfile = ' '
    efield = 0.
    einc = 0.
    edec = 0.
    azmuth = 0.
    iave = 1
    jave = 1
    vex = 1.
    iplotr = -1
    open(9, file=trim(path), status='old', action='read')
    read(9, nml=parms, iostat=ios)
    close(9)
    write(out, '(A)') 'case ' // trim(path)
    if (ios /= 0) then
      write(out, '(A)') 'error'
      cycle
    end if
    write(out, '(A)') 'mfile [' // mfile // ']'
    write(out, '(A)') 'gfile [' // gfile // ']'
    write(out, '(A)') 'hfile [' // hfile // ']'
    write(out, '(A,I0)') 'iave ', iave
    write(out, '(A,I0)') 'jave ', jave
    write(out, '(A,I0)') 'iplotr ', iplotr
    write(out, '(A,Z8.8)') 'efield ', transfer(efield, 0)
    write(out, '(A,Z8.8)') 'einc ', transfer(einc, 0)
    write(out, '(A,Z8.8)') 'edec ', transfer(edec, 0)
    write(out, '(A,Z8.8)') 'azmuth ', transfer(azmuth, 0)
    write(out, '(A,Z8.8)') 'vex ', transfer(vex, 0)
  end do
  close(out)
end program parms_oracle
