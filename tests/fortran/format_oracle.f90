! Reference output for the edit-format tests: gfortran writes every case of
! the case file (format_cases.txt) and the cross products of its real and
! integer formats with its values, and reads every input case and lists the
! values it read. Usage: format_oracle CASES OUTPUT
program format_oracle
  implicit none
  integer, parameter :: maxf = 200, maxv = 400
  character(len=200) :: rfmt(maxf), ifmt(maxf)
  character(len=100) :: rtxt(maxv), itxt(maxv)
  real :: rval(maxv)
  integer :: ival(maxv)
  integer :: nrf = 0, nif = 0, nrv = 0, niv = 0
  character(len=2000) :: line
  character(len=512) :: inpath, outpath
  integer :: ios, section, i, j

  call get_command_argument(1, inpath)
  call get_command_argument(2, outpath)
  open(10, file=inpath, status='old', action='read')
  open(11, file=outpath, status='replace', action='write')
  section = 0
  do
    read(10, '(A)', iostat=ios) line
    if (ios /= 0) exit
    if (len_trim(line) == 0 .or. line(1:1) == '#') cycle
    select case (trim(line))
    case ('[real-formats]')
      section = 1
      cycle
    case ('[real-values]')
      section = 2
      cycle
    case ('[int-formats]')
      section = 3
      cycle
    case ('[int-values]')
      section = 4
      cycle
    case ('[cases]')
      section = 5
      cycle
    case ('[read-cases]')
      section = 6
      cycle
    end select
    line = adjustl(line)
    select case (section)
    case (1)
      nrf = nrf + 1
      rfmt(nrf) = line
    case (2)
      nrv = nrv + 1
      rtxt(nrv) = line
      read(line, *) rval(nrv)
    case (3)
      nif = nif + 1
      ifmt(nif) = line
    case (4)
      niv = niv + 1
      itxt(niv) = line
      read(line, *) ival(niv)
    case (5)
      call one_case(trim(line))
    case (6)
      call read_case(line)
    end select
  end do
  do i = 1, nrf
    do j = 1, nrv
      write(11, '(A,1X,A,1X,A,1X,Z8.8)') '@@', trim(rfmt(i)), trim(rtxt(j)), transfer(rval(j), 0)
      write(11, trim(rfmt(i))) rval(j)
    end do
  end do
  do i = 1, nif
    do j = 1, niv
      write(11, '(A,1X,A,1X,A)') '@@', trim(ifmt(i)), trim(itxt(j))
      write(11, trim(ifmt(i))) ival(j)
    end do
  end do
  close(11)

contains

  ! One case line: signature|format|values, the signature naming the kinds
  ! of the items (r real, i integer, aN text of N characters, counts before).
  subroutine one_case(c)
    character(len=*), intent(in) :: c
    character(len=2000) :: sig, fmt, vals
    integer :: p1, p2, n, k
    real :: r(64)
    integer :: iv(64)
    character(len=8) :: t8(3)
    character(len=100) :: t100

    p1 = index(c, '|')
    p2 = index(c, '|', back=.true.)
    sig = c(1:p1-1)
    fmt = c(p1+1:p2-1)
    vals = c(p2+1:)
    write(11, '(A,1X,A)') '@@', c
    k = len_trim(sig)
    if (k > 1 .and. verify(sig(1:k-1), '0123456789') == 0 .and. sig(k:k) == 'r') then
      read(sig(1:k-1), *) n
      read(vals, *) r(1:n)
      write(11, trim(fmt)) r(1:n)
      return
    end if
    if (k > 1 .and. verify(sig(1:k-1), '0123456789') == 0 .and. sig(k:k) == 'i') then
      read(sig(1:k-1), *) n
      read(vals, *) iv(1:n)
      write(11, trim(fmt)) iv(1:n)
      return
    end if
    select case (trim(sig))
    case ('0')
      write(11, trim(fmt))
    case ('11r,i,3a8')
      read(vals, *) r(1:11), iv(1), t8(1:3)
      write(11, trim(fmt)) r(1:11), iv(1), t8(1:3)
    case ('a100')
      read(vals, *) t100
      write(11, trim(fmt)) t100
    case ('a8')
      read(vals, *) t8(1)
      write(11, trim(fmt)) t8(1)
    case ('i,r')
      read(vals, *) iv(1), r(1)
      write(11, trim(fmt)) iv(1), r(1)
    case ('i,r,i,i')
      read(vals, *) iv(1), r(1), iv(2), iv(3)
      write(11, trim(fmt)) iv(1), r(1), iv(2), iv(3)
    case ('i,r,r,i')
      read(vals, *) iv(1), r(1), r(2), iv(2)
      write(11, trim(fmt)) iv(1), r(1), r(2), iv(2)
    case ('2i,2r,i')
      read(vals, *) iv(1:2), r(1:2), iv(3)
      write(11, trim(fmt)) iv(1:2), r(1:2), iv(3)
    case ('7r,i')
      read(vals, *) r(1:7), iv(1)
      write(11, trim(fmt)) r(1:7), iv(1)
    case default
      write(*, '(A,A)') 'format_oracle: unknown signature ', trim(sig)
      stop 1
    end select
  end subroutine one_case

  ! One input case: signature|format|record. The record is read with the
  ! format from an internal file; the values read are listed one a line.
  subroutine read_case(c)
    character(len=*), intent(in) :: c
    character(len=2000) :: sig, fmt, rec
    integer :: p1, p2, n, k, ios, j
    real :: r(64)
    integer :: iv(64)
    character(len=8) :: t8(3)
    character(len=5) :: t5(3)
    character(len=4) :: t4

    p1 = index(c, '|')
    p2 = index(c, '|', back=.true.)
    sig = c(1:p1-1)
    fmt = c(p1+1:p2-1)
    rec = c(p2+1:)
    write(11, '(A,1X,A)') '@@', trim(c)
    r = 0
    iv = 0
    k = len_trim(sig)
    if (k > 1 .and. verify(sig(1:k-1), '0123456789') == 0 .and. sig(k:k) == 'r') then
      read(sig(1:k-1), *) n
      read(rec, trim(fmt), iostat=ios) r(1:n)
      if (ios /= 0) then
        write(11, '(A)') 'error'
      else
        write(11, '(Z8.8)') (transfer(r(j), 0), j = 1, n)
      end if
      return
    end if
    if (k > 1 .and. verify(sig(1:k-1), '0123456789') == 0 .and. sig(k:k) == 'i') then
      read(sig(1:k-1), *) n
      read(rec, trim(fmt), iostat=ios) iv(1:n)
      if (ios /= 0) then
        write(11, '(A)') 'error'
      else
        write(11, '(I0)') (iv(j), j = 1, n)
      end if
      return
    end if
    select case (trim(sig))
    case ('11r,i,3a8')
      read(rec, trim(fmt), iostat=ios) r(1:11), iv(1), t8(1:3)
      if (ios /= 0) then
        write(11, '(A)') 'error'
      else
        write(11, '(Z8.8)') (transfer(r(j), 0), j = 1, 11)
        write(11, '(I0)') iv(1)
        write(11, '("[",A,"]")') (t8(j), j = 1, 3)
      end if
    case ('3a5,2r')
      read(rec, trim(fmt), iostat=ios) t5(1:3), r(1:2)
      if (ios /= 0) then
        write(11, '(A)') 'error'
      else
        write(11, '("[",A,"]")') (t5(j), j = 1, 3)
        write(11, '(Z8.8)') (transfer(r(j), 0), j = 1, 2)
      end if
    case ('a8')
      read(rec, trim(fmt), iostat=ios) t8(1)
      if (ios /= 0) then
        write(11, '(A)') 'error'
      else
        write(11, '("[",A,"]")') t8(1)
      end if
    case ('a4')
      read(rec, trim(fmt), iostat=ios) t4
      if (ios /= 0) then
        write(11, '(A)') 'error'
      else
        write(11, '("[",A,"]")') t4
      end if
    case ('i,r')
      read(rec, trim(fmt), iostat=ios) iv(1), r(1)
      if (ios /= 0) then
        write(11, '(A)') 'error'
      else
        write(11, '(I0)') iv(1)
        write(11, '(Z8.8)') transfer(r(1), 0)
      end if
    case default
      write(*, '(A,A)') 'format_oracle: unknown input signature ', trim(sig)
      stop 1
    end select
  end subroutine read_case

end program format_oracle
