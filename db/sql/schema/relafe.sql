-- The lines of the vacation notice being printed. Kept per connection, so that two workstations
-- printing notices at the same time neither read nor wipe each other's lines.
CREATE GLOBAL TEMPORARY TABLE relafe (
  linha  VARCHAR(200)
) ON COMMIT PRESERVE ROWS;
