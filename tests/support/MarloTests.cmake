# How test binaries become ctest tests.
#
#   marlo_discover_tests(<gtest target> LABELS <label>... [ENVIRONMENT <VAR=value>...] [NETNS])
#
# Registers every test case of the binary, with the labels given and
# QT_QPA_PLATFORM=offscreen besides the variables given. Use it rather than
# gtest_discover_tests(... PROPERTIES LABELS "a;b"): that one splits every
# property value at ";", so a second label (such as "sanitize") and every
# later property are lost without a word.
#
# NETNS: tests that start the main window or a connect scan talk to
# 192.168.1.101 by themselves. With NETNS each test case runs as
# `netns-run <binary> --gtest_filter=<test>`, in a network namespace of its own
# that holds nothing but loopback with that address on it, so no byte can
# leave the machine and the fake processor can listen on the real default.
# Such tests also get the label "netns". Where no namespace can be made they
# fail; they never fall back to the real network.
#
#   marlo_add_netns_test(<gtest target> [LABELS ...] [ENVIRONMENT ...])
#
# is marlo_discover_tests(... NETNS).

set(MARLO_NETNS_RUN ${CMAKE_CURRENT_LIST_DIR}/netns-run CACHE INTERNAL "Runs a command in a private network namespace")

function(marlo_discover_tests target)
  cmake_parse_arguments(ARG "NETNS" "" "LABELS;ENVIRONMENT" ${ARGN})
  set(mode "")
  set(labels ${ARG_LABELS})
  if(ARG_NETNS)
    set_property(TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR ${MARLO_NETNS_RUN})
    list(APPEND labels netns)
    # Listed when ctest runs, not while building: a machine that cannot make
    # namespaces still builds, and its ctest reports these tests as failing.
    set(mode DISCOVERY_MODE PRE_TEST)
  endif()
  gtest_discover_tests(${target} TEST_LIST ${target}_TESTS DISCOVERY_TIMEOUT 60 ${mode})
  # Labels and variables are set by a script that ctest reads after the
  # discovered tests, where lists keep their separators.
  set(environment QT_QPA_PLATFORM=offscreen ${ARG_ENVIRONMENT})
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_properties.cmake)
  file(WRITE ${script}
    "if(${target}_TESTS)\n"
    "  set_tests_properties(\${${target}_TESTS} PROPERTIES\n"
    "    LABELS [==[${labels}]==] ENVIRONMENT [==[${environment}]==])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

function(marlo_add_netns_test target)
  marlo_discover_tests(${target} NETNS ${ARGN})
endfunction()
