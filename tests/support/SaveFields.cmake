# Reading the 324-byte save from the end-to-end scripts that run the real program.

# The little-endian int32 at `offset` of a file.
function(int_at file offset out)
  file(READ ${file} hex OFFSET ${offset} LIMIT 4 HEX)
  string(SUBSTRING "${hex}" 0 2 b0)
  string(SUBSTRING "${hex}" 2 2 b1)
  string(SUBSTRING "${hex}" 4 2 b2)
  string(SUBSTRING "${hex}" 6 2 b3)
  math(EXPR value "0x${b3}${b2}${b1}${b0}")
  set(${out} ${value} PARENT_SCOPE)
endfunction()

# Fails the script unless `file` is a whole record.
function(expect_whole_save file)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "no save at ${file}")
  endif()
  file(SIZE ${file} size)
  if(NOT size EQUAL 324)
    message(FATAL_ERROR "${file} has ${size} bytes, not 324")
  endif()
endfunction()
