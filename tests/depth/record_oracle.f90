! Reference solution records: gfortran writes every case of the case file
! with the solution-record format. Usage: record_oracle CASES OUTPUT
! A case is one list-directed line: eleven reals, one integer, three quoted
! tags.
program record_oracle
  implicit none
  real :: v(11)
  integer :: idx, ios
  character(len=8) :: t1, t2, t3
  character(len=400) :: line
  character(len=512) :: inpath, outpath

  call get_command_argument(1, inpath)
  call get_command_argument(2, outpath)
  open(10, file=inpath, status='old', action='read')
  open(11, file=outpath, status='replace', action='write')
  do
    read(10, '(A)', iostat=ios) line
    if (ios /= 0) exit
    if (len_trim(line) == 0 .or. line(1:1) == '#') cycle
    read(line, *) v, idx, t1, t2, t3
    write(11, '(3F12.3,3F10.3,3F8.2,F11.6,F6.2,I5,3A8)') v, idx, t1, t2, t3
  end do
  close(10)
  close(11)
end program record_oracle
