# The web target: the sites the pages are served from, each a folder for any static web server.
set(e2e_arguments --program=${CMAKE_BINARY_DIR}/site --fault-program=${CMAKE_CURRENT_BINARY_DIR}/fault/site)
set(e2e_properties)
