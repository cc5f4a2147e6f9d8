# BT ISDN2 call state machine and error handler, on the shared dispatcher
# steps and error-handler frame.
add_library(ns_bt2 STATIC
  ${CMAKE_CURRENT_LIST_DIR}/europe/bt2_csc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/europe/bt2_err.cpp)
target_include_directories(ns_bt2 PUBLIC ${CMAKE_CURRENT_LIST_DIR}/../..)
target_link_libraries(ns_bt2 PUBLIC ns_etsi)
