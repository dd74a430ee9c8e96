# Fails when zevo.exe imports one of NOT_AT_LOAD at load time: those libraries are loaded when
# first used, and a load-time import would slow every start again without anyone noticing.
#   cmake -DEXE=zevo.exe -DOBJDUMP=objdump "-DNOT_AT_LOAD=comdlg32;winmm" -P check_imports.cmake
execute_process(COMMAND ${OBJDUMP} -p ${EXE} OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${OBJDUMP} could not read ${EXE}")
endif()
string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${dump}")
if(NOT imports)
  message(FATAL_ERROR "no imports found in ${EXE}: the dump is not what this check reads")
endif()
string(TOLOWER "${imports}" imports)
foreach(dll ${NOT_AT_LOAD})
  string(TOLOWER "${dll}" dll)
  if("${imports}" MATCHES "dll name: ${dll}\\.dll")
    message(FATAL_ERROR "${EXE} loads ${dll}.dll at start-up")
  endif()
endforeach()
message(STATUS "load-time imports: ${imports}")
