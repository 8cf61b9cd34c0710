! Reference reading of the NAMELIST cases: gfortran reads group parms (the
! 49 names of the command file) from each case file and lists the outcome
! and every variable. Each file is read twice: as it is, and with a line
! holding only "$" or "$end" turned into "/", since gfortran's runtime does
! not take "$" as the end of a group.
! Usage: namelist_oracle OUTPUT SCRATCH CASE...
program namelist_oracle
  implicit none
  character(len=56) :: mfile, gfile, hfile, ifmtg, ifmth, ofmtg, ofmth, title1, title2, title3
  character(len=20) :: titlx, titlz, titlg, titlh
  character(len=1) :: compon
  integer :: iave, jave, istatn, iparsh, labelv, numbod, iplotr, lintx, lintz, lintg, linth
  real :: efield, einc, edec, azmuth, vex, plenth, xlimit, ylimit, sizea, sizet, sizel, &
          xscale, adelx, zscale, adelz, gscale, adelg, hscale, adelh
  real :: xxx(2), zzz(2), ggg(2), hhh(2)
  namelist /parms/ mfile, gfile, hfile, iave, jave, efield, einc, edec, azmuth, vex, &
    ifmtg, ifmth, ofmtg, ofmth, title1, title2, title3, titlx, titlz, titlg, titlh, compon, &
    istatn, iparsh, labelv, numbod, iplotr, lintx, lintz, lintg, linth, &
    plenth, xlimit, ylimit, sizea, sizet, sizel, xscale, adelx, zscale, adelz, &
    gscale, adelg, hscale, adelh, xxx, zzz, ggg, hhh
  character(len=1024) :: outpath, scratch, case
  integer :: i

  call get_command_argument(1, outpath)
  call get_command_argument(2, scratch)
  open(11, file=outpath, status='replace', action='write')
  do i = 3, command_argument_count()
    call get_command_argument(i, case)
    call read_case(trim(case), trim(case))
    call normalize(trim(case), trim(scratch))
    call read_case(trim(scratch), trim(case) // '#dollar')
  end do
  close(11)

contains

  function base(path) result(b)
    character(len=*), intent(in) :: path
    character(len=len(path)) :: b
    b = path(index(path, '/', back=.true.) + 1:)
  end function base

  ! Defaults: variable j of the group gets text "d<j>", integer 100*j, real
  ! j + 0.25, arrays (j + 0.25, -(j + 0.5)).
  subroutine defaults()
    mfile = 'd1'; gfile = 'd2'; hfile = 'd3'; iave = 400; jave = 500
    efield = 6.25; einc = 7.25; edec = 8.25; azmuth = 9.25; vex = 10.25
    ifmtg = 'd11'; ifmth = 'd12'; ofmtg = 'd13'; ofmth = 'd14'
    title1 = 'd15'; title2 = 'd16'; title3 = 'd17'
    titlx = 'd18'; titlz = 'd19'; titlg = 'd20'; titlh = 'd21'; compon = 'd'
    istatn = 2300; iparsh = 2400; labelv = 2500; numbod = 2600; iplotr = 2700
    lintx = 2800; lintz = 2900; lintg = 3000; linth = 3100
    plenth = 32.25; xlimit = 33.25; ylimit = 34.25; sizea = 35.25; sizet = 36.25
    sizel = 37.25; xscale = 38.25; adelx = 39.25; zscale = 40.25; adelz = 41.25
    gscale = 42.25; adelg = 43.25; hscale = 44.25; adelh = 45.25
    xxx = [46.25, -46.5]; zzz = [47.25, -47.5]; ggg = [48.25, -48.5]; hhh = [49.25, -49.5]
  end subroutine defaults

  subroutine read_case(path, label)
    character(len=*), intent(in) :: path, label
    integer :: ios
    call defaults()
    open(9, file=path, status='old', action='read', iostat=ios)
    if (ios == 0) then
      read(9, nml=parms, iostat=ios)
      close(9)
    end if
    if (ios == 0) then
      write(11, '(A,1X,A,1X,A)') '@@', trim(base(label)), 'ok'
    else
      write(11, '(A,1X,A,1X,A)') '@@', trim(base(label)), 'error'
    end if
    call t('mfile', mfile); call t('gfile', gfile); call t('hfile', hfile)
    call n('iave', iave); call n('jave', jave)
    call r('efield', efield); call r('einc', einc); call r('edec', edec)
    call r('azmuth', azmuth); call r('vex', vex)
    call t('ifmtg', ifmtg); call t('ifmth', ifmth); call t('ofmtg', ofmtg); call t('ofmth', ofmth)
    call t('title1', title1); call t('title2', title2); call t('title3', title3)
    call t('titlx', titlx); call t('titlz', titlz); call t('titlg', titlg); call t('titlh', titlh)
    call t('compon', compon)
    call n('istatn', istatn); call n('iparsh', iparsh); call n('labelv', labelv)
    call n('numbod', numbod); call n('iplotr', iplotr); call n('lintx', lintx)
    call n('lintz', lintz); call n('lintg', lintg); call n('linth', linth)
    call r('plenth', plenth); call r('xlimit', xlimit); call r('ylimit', ylimit)
    call r('sizea', sizea); call r('sizet', sizet); call r('sizel', sizel)
    call r('xscale', xscale); call r('adelx', adelx); call r('zscale', zscale)
    call r('adelz', adelz); call r('gscale', gscale); call r('adelg', adelg)
    call r('hscale', hscale); call r('adelh', adelh)
    call r2('xxx', xxx); call r2('zzz', zzz); call r2('ggg', ggg); call r2('hhh', hhh)
  end subroutine read_case

  subroutine t(name, v)
    character(len=*), intent(in) :: name, v
    write(11, '(A,"=[",A,"]")') name, v
  end subroutine t

  subroutine n(name, v)
    character(len=*), intent(in) :: name
    integer, intent(in) :: v
    write(11, '(A,"=",I0)') name, v
  end subroutine n

  subroutine r(name, v)
    character(len=*), intent(in) :: name
    real, intent(in) :: v
    write(11, '(A,"=",Z8.8)') name, transfer(v, 0)
  end subroutine r

  subroutine r2(name, v)
    character(len=*), intent(in) :: name
    real, intent(in) :: v(2)
    write(11, '(A,"=",Z8.8,1X,Z8.8)') name, transfer(v(1), 0), transfer(v(2), 0)
  end subroutine r2

  ! Copies path to out byte for byte, except that a line holding only "$"
  ! or "$end" (blanks and a carriage return around it allowed) becomes "/".
  subroutine normalize(path, out)
    character(len=*), intent(in) :: path, out
    character(len=:), allocatable :: buf
    integer :: size, a, b, e, ios
    character(len=8) :: word
    open(9, file=path, access='stream', form='unformatted', status='old', action='read')
    inquire(unit=9, size=size)
    allocate(character(len=size) :: buf)
    if (size > 0) read(9, iostat=ios) buf
    close(9)
    open(10, file=out, access='stream', form='unformatted', status='replace', action='write')
    a = 1
    do while (a <= size)
      e = index(buf(a:), achar(10))
      if (e == 0) then
        e = size
      else
        e = a + e - 1
      end if
      b = e
      if (buf(b:b) == achar(10)) b = b - 1
      word = 'x'
      if (b >= a) word = adjustl(buf(a:b))
      if (b >= a) then
        if (len_trim(adjustl(buf(a:b))) > 6) word = 'x'
      end if
      if (b >= a) then
        if (word(len_trim(word):len_trim(word)) == achar(13)) word(len_trim(word):) = ' '
      end if
      if (trim(word) == '$' .or. trim(word) == '$end' .or. trim(word) == '$END' &
          .or. trim(word) == '$End') then
        write(10) '/'
        if (e > b) write(10) achar(10)
      else
        write(10) buf(a:e)
      end if
      a = e + 1
    end do
    close(10)
  end subroutine normalize

end program namelist_oracle
