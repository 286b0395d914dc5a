# Writes the site's service worker from its template: the list of the site's files to cache and
# the build's fingerprint, a hash of those files, for the cache's name.
#   cmake -DSITE=DIR -DTEMPLATE=FILE -DFILES="a;b;c" -P WriteServiceWorker.cmake
set(fingerprint "")
set(quoted "'./'")
foreach(file ${FILES})
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND fingerprint ${hash})
  string(APPEND quoted ", '${file}'")
endforeach()
string(SHA256 fingerprint "${fingerprint}")
string(SUBSTRING ${fingerprint} 0 16 SITE_BUILD)
set(SITE_FILES ${quoted})
configure_file(${TEMPLATE} ${SITE}/service-worker.js @ONLY)
