// The page's side of what the game calls (declared in web_app.cpp); the page itself is
// page.js, which sets Module.qwPage before the game starts.
mergeInto(LibraryManager.library, {
  // The first frame is on the canvas: the loading screen goes. (The dependencies are what
  // SDL's audio calls from its own JavaScript; emscripten's SDL port adds the same.)
  qw_page_started__deps: ['$autoResumeAudioContext', '$dynCall'],
  qw_page_started: function() {
    if (Module.qwPage) Module.qwPage.started();
  },
  // The user's data folder changed: copy it to IndexedDB.
  qw_page_persist: function() {
    if (Module.qwPage) Module.qwPage.persist();
  },
  // Opens a URL the engine has checked (http, https, mailto) for the player.
  qw_page_open_url: function(url) {
    var text = UTF8ToString(url);
    if (/^mailto:/i.test(text)) window.location.href = text;
    else window.open(text, '_blank', 'noopener');
  },
});
