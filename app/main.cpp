// Program entry (filled by the application shell).
