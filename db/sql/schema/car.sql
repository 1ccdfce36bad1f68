-- Positions and functions of an employer.
CREATE TABLE car (
  empreg  INTEGER NOT NULL,
  carcod  INTEGER NOT NULL,
  carnom  VARCHAR(100),
  carcbo  VARCHAR(6) DEFAULT '' NOT NULL,
  tipo    SMALLINT DEFAULT 0 NOT NULL,
  CONSTRAINT pk_car PRIMARY KEY (empreg, carcod)
);
