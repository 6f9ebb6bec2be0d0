cmake_minimum_required(VERSION 3.25) # @NAME@ in the texts below stays literal
# Puts the page together: the module (wasm inside) and the script and styles inline, as
# marivo.html; the same page as site/index.html with its manifest, icons and service worker.
file(READ ${MODULE} module)
file(READ ${PAGE}/marivo.js script)
file(READ ${PAGE}/marivo.css style)
file(READ ${PAGE}/marivo.html page)
# Inline script ends at the first "</script": none may stand inside.
string(REPLACE "</script" "<\\/script" module "${module}")
string(REPLACE "</script" "<\\/script" script "${script}")
string(REPLACE "@STYLE@" "${style}" page "${page}")
string(REPLACE "@SCRIPT@" "${script}" page "${page}")
set(file_page "${page}")
string(REPLACE "@SITE_CSP@" "" file_page "${file_page}")
string(REPLACE "@SITE_IMG@" "" file_page "${file_page}")
string(REPLACE "@SITE_HEAD@" "" file_page "${file_page}")
string(REPLACE "@MODULE@" "${module}" file_page "${file_page}")
file(WRITE ${OUT}/marivo.html "${file_page}")

# The hosted copy may load its own manifest, icons and service worker from its origin.
set(site_head [=[<link rel="manifest" href="manifest.webmanifest">
<link rel="icon" type="image/png" sizes="192x192" href="icon-192.png">
<link rel="apple-touch-icon" href="icon-180.png">
<meta name="theme-color" content="#000080">
<script>
if ("serviceWorker" in navigator && location.protocol !== "file:")
  navigator.serviceWorker.register("sw.js");
</script>]=])
# Its icons too: the browser offers to install a site only where it can load them.
string(REPLACE "@SITE_IMG@" " 'self'" site_page "${page}")
string(REPLACE "@SITE_CSP@" " 'self'; manifest-src 'self'; worker-src 'self'" site_page "${site_page}")
string(REPLACE "@SITE_HEAD@" "${site_head}" site_page "${site_page}")
string(REPLACE "@MODULE@" "${module}" site_page "${site_page}")
file(WRITE ${OUT}/site/index.html "${site_page}")

# The worker's cache is named after the page's content, so that a new page replaces the old.
string(SHA256 digest "${site_page}")
string(SUBSTRING ${digest} 0 16 digest)
file(READ ${PAGE}/sw.js worker)
string(REPLACE "@CACHE@" "marivo-${VERSION}-${digest}" worker "${worker}")
file(WRITE ${OUT}/site/sw.js "${worker}")
configure_file(${PAGE}/manifest.webmanifest ${OUT}/site/manifest.webmanifest COPYONLY)
configure_file(${ICON} ${OUT}/site/icon.svg COPYONLY)
find_program(RSVG rsvg-convert REQUIRED)
foreach(size 180 192 512)
    execute_process(COMMAND ${RSVG} -w ${size} -h ${size} ${ICON} -o ${OUT}/site/icon-${size}.png
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
