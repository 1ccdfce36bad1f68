-- Integration with an accounting system: simnao 1 when in use.
CREATE TABLE usactb (
  simnao  SMALLINT DEFAULT 0 NOT NULL
);
