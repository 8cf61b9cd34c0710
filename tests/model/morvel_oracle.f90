! Reference model file for the writer tests: gfortran writes the model of
! the case file as a MORVEL model file (corners through a direct-access file
! of record length 32, body lines as 68 characters) and the corner file.
! Usage: morvel_oracle CASES MODEL CORNERS
program morvel_oracle
  implicit none
  integer :: ncor, nbod, i, k, n, nleft, is
  real :: x(712), z(712), p(7)
  integer :: list(500)
  character(len=68) :: line
  character(len=32) :: fmt
  character(len=512) :: inpath, outpath, corpath

  call get_command_argument(1, inpath)
  call get_command_argument(2, outpath)
  call get_command_argument(3, corpath)
  open(10, file=inpath, status='old', action='read')
  open(11, file=outpath, status='replace', action='write')
  open(12, file=corpath, status='replace', access='direct', form='formatted', recl=32)
  read(10, *) ncor
  do k = 1, ncor
    read(10, *) x(k), z(k)
    write(12, '(2G16.6)', rec=k) x(k), z(k)
  end do
  do k = 1, ncor
    read(12, '(A32)', rec=k) line(1:32)
    write(11, '(A)') line(1:32)
  end do
  write(11, '(A)') '>> BODY SPECS'
  read(10, *) nbod
  do i = 1, nbod
    read(10, *) p, n
    read(10, *) (list(k), k = 1, n)
    write(line, '(1X,F6.3,1X,1PG11.3,1X,0PF8.2,1X,F8.2,1X,1PG11.3,1X,0PF6.1,1X,F6.1,'' >P'',I2)') p, i
    write(11, '(A68)') line
    nleft = n
    is = 1
    do while (nleft > 10)
      write(line, '(10I4)') list(is:is+9)
      write(11, '(A68)') line
      is = is + 10
      nleft = nleft - 10
    end do
    write(fmt, '(A,I2,A)') '(', nleft, 'I4,'' >B'',I2)'
    write(line, fmt) list(is:is+nleft-1), i
    write(11, '(A68)') line
  end do
  close(12)
end program
