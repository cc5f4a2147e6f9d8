# Network-signalling codec: message and primitive engines, element
# programs, instances, error recording and the variant tables.
add_library(ns_codec STATIC
  ${CMAKE_CURRENT_LIST_DIR}/ns_bind.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ns_codec.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ns_cond.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ns_err.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ns_ie_prog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ns_inst.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ns_ssdu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/asia/au1_ie.cpp
  ${CMAKE_CURRENT_LIST_DIR}/asia/au1_lists.cpp
  ${CMAKE_CURRENT_LIST_DIR}/asia/au1_proc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/asia/hkt_ie.cpp
  ${CMAKE_CURRENT_LIST_DIR}/asia/hkt_lists.cpp
  ${CMAKE_CURRENT_LIST_DIR}/asia/hkt_spdu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/asia/hkt_ssdu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/asia/au1_spdu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/asia/au1_ssdu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/asia/ntt_hkt_proc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/asia/ntt_ie.cpp
  ${CMAKE_CURRENT_LIST_DIR}/asia/ntt_lists.cpp
  ${CMAKE_CURRENT_LIST_DIR}/asia/ntt_spdu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/asia/ntt_ssdu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/europe/ns_err_tabs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/europe/bt2_ie.cpp
  ${CMAKE_CURRENT_LIST_DIR}/europe/bt2_lists.cpp
  ${CMAKE_CURRENT_LIST_DIR}/europe/bt2_proc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/europe/bt2_spdu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/europe/bt2_ssdu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/europe/tr6_ie.cpp
  ${CMAKE_CURRENT_LIST_DIR}/europe/tr6_lists.cpp
  ${CMAKE_CURRENT_LIST_DIR}/europe/tr6_proc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/europe/tr6_spdu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/europe/tr6_ssdu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/europe/vn_proc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/europe/vn3_ie.cpp
  ${CMAKE_CURRENT_LIST_DIR}/europe/vn3_lists.cpp
  ${CMAKE_CURRENT_LIST_DIR}/europe/vn3_spdu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/europe/vn3_ssdu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/europe/vn6_ie.cpp
  ${CMAKE_CURRENT_LIST_DIR}/europe/vn6_lists.cpp
  ${CMAKE_CURRENT_LIST_DIR}/europe/vn6_spdu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/europe/vn6_ssdu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/europe/ets_cond.cpp
  ${CMAKE_CURRENT_LIST_DIR}/europe/ets_ie.cpp
  ${CMAKE_CURRENT_LIST_DIR}/europe/ets_lists.cpp
  ${CMAKE_CURRENT_LIST_DIR}/europe/ets_proc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/europe/ets_spdu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/europe/ets_ssdu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/usa/at5_ie.cpp
  ${CMAKE_CURRENT_LIST_DIR}/usa/at5_lists.cpp
  ${CMAKE_CURRENT_LIST_DIR}/usa/at5_proc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/usa/at5_spdu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/usa/at5_ssdu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/usa/dms_ie.cpp
  ${CMAKE_CURRENT_LIST_DIR}/usa/dms_lists.cpp
  ${CMAKE_CURRENT_LIST_DIR}/usa/dms_proc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/usa/dms_spdu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/usa/dms_ssdu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/usa/ni2_ie.cpp
  ${CMAKE_CURRENT_LIST_DIR}/usa/ni2_lists.cpp
  ${CMAKE_CURRENT_LIST_DIR}/usa/ni2_proc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/usa/ni2_spdu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/usa/ni2_ssdu.cpp)
target_include_directories(ns_codec PUBLIC ${CMAKE_CURRENT_LIST_DIR}/../..)
# The runtime (stack_services) and the core are linked by the users of the
# library; the unit tests bring stand-ins for both.
