// Runs before the program: the saves' folder ("/saves", given to the game as --data-dir) is
// kept in the browser's IndexedDB, and loaded from it before the program starts, so the first
// scene already reads the saved balance. The program writes it back after every save
// (engine/storage/BrowserStorage). When the browser refuses the storage (a private window, no
// quota), the folder still lives in memory for the page, and the game says so once.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var storage = (Module.browserStorage = { refusal: "", flushing: false, again: false });
  FS.mkdir("/saves");
  try {
    FS.mount(IDBFS, {}, "/saves");
  } catch (error) {
    storage.refusal = String(error.message || error);
    return;
  }
  addRunDependency("saves");
  var done = false;
  var finish = function (error) {
    if (done) return;
    done = true;
    if (error) storage.refusal = String(error.message || error);
    removeRunDependency("saves");
  };
  try {
    FS.syncfs(true, finish);
  } catch (error) {
    finish(error);
  }
});
