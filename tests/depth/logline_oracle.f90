! Reference log lines of the extended Euler runs: gfortran reads each case
! (list-directed: si, ipen, iwin, radius, minclus, ipltall, ainc, adec, n
! and six reals) and writes it back with a list-directed WRITE.
! Usage: logline_oracle CASES OUTPUT
program logline_oracle
  implicit none
  real :: si, radius, ainc, adec, f1, x1, z1, dm1, xm1, ym1
  integer :: ipen, iwin, minclus, ipltall, n, ios
  character(len=512) :: inpath, outpath

  call get_command_argument(1, inpath)
  call get_command_argument(2, outpath)
  open(10, file=inpath, status='old', action='read')
  open(22, file=outpath, status='replace', action='write')
  do
    read(10, *, iostat=ios) si, ipen, iwin, radius, minclus, ipltall, ainc, adec, n, &
         f1, x1, z1, dm1, xm1, ym1
    if (ios /= 0) exit
    write(22, *) si, ipen, iwin, radius, minclus, ipltall, ainc, adec, n, &
         f1, x1, z1, dm1, xm1, ym1
  end do
  close(10)
  close(22)
end program logline_oracle
