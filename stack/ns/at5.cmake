# AT&T 5ESS call state machine, feature procedures, terminal
# initialisation and error handler, on the shared dispatcher steps and
# error-handler frame.
add_library(ns_at5 STATIC
  ${CMAKE_CURRENT_LIST_DIR}/usa/at5_csc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/usa/at5_fco.cpp
  ${CMAKE_CURRENT_LIST_DIR}/usa/at5_ei.cpp
  ${CMAKE_CURRENT_LIST_DIR}/usa/at5_err.cpp)
target_include_directories(ns_at5 PUBLIC ${CMAKE_CURRENT_LIST_DIR}/../..)
target_link_libraries(ns_at5 PUBLIC ns_etsi)
