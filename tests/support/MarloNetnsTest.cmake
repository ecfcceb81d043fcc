# Tests that start the main window or a connect scan talk to 192.168.1.101 by
# themselves. They run each test case in a network namespace of its own,
# which holds nothing but loopback with that address on it, so no byte can
# leave the machine and the fake processor can listen on the real default.
#
#   marlo_add_netns_test(<gtest target> [LABELS <label>...] [ENVIRONMENT <VAR=value>...])
#
# Each discovered test runs as `netns-run <binary> --gtest_filter=<test>`, with
# QT_QPA_PLATFORM=offscreen and the label "netns" besides the given ones. Where
# no namespace can be made, the tests fail; they never fall back to the real
# network.

set(MARLO_NETNS_RUN ${CMAKE_CURRENT_LIST_DIR}/netns-run CACHE INTERNAL "Runs a command in a private network namespace")

function(marlo_add_netns_test target)
  cmake_parse_arguments(ARG "" "" "LABELS;ENVIRONMENT" ${ARGN})
  set_property(TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR ${MARLO_NETNS_RUN})
  set(labels ${ARG_LABELS} netns)
  set(environment QT_QPA_PLATFORM=offscreen ${ARG_ENVIRONMENT})
  # gtest_discover_tests takes each property value as one argument: lists
  # must reach set_tests_properties with their separators escaped.
  string(REPLACE ";" "\\;" labels "${labels}")
  string(REPLACE ";" "\\;" environment "${environment}")
  gtest_discover_tests(${target}
    PROPERTIES LABELS "${labels}" ENVIRONMENT "${environment}"
    DISCOVERY_TIMEOUT 60)
endfunction()
