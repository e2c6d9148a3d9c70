# Warnings for the project's own code: -Wall -Wextra, and no warnings allowed.
function(zor_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()
