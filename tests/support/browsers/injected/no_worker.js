// Put into the page before its own scripts: a browser with no service workers,
// so that the page keeps none of the game's files.
delete Navigator.prototype.serviceWorker;
