# The property-list reader on its own (no Qt), so the fuzz preset, which
# builds no host, can link it too.
if(NOT TARGET brindel_host_property_list)
  add_library(brindel_host_property_list STATIC ${CMAKE_CURRENT_LIST_DIR}/property_list.cpp)
  target_include_directories(brindel_host_property_list PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(brindel_host_property_list PUBLIC brindel_sdk brindel_host_store)
endif()
