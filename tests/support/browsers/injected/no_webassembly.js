// Put into the page before its own scripts: a browser without WebAssembly.
delete window.WebAssembly;
