// The resources are linked through this library; nothing else lives here.
