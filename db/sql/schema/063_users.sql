-- Users: passwords are kept as salted PBKDF2 hashes ("pbkdf2-sha256$iterations$salt$hash"), which
-- do not fit the old width.
ALTER TABLE usuarios ALTER COLUMN usu_senha TYPE VARCHAR(128);
