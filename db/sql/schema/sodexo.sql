-- The Sodexo delivery data of an establishment: the department and address where the cards go.
CREATE TABLE sodexo (
  depemp  INTEGER NOT NULL,
  depcod  VARCHAR(10),
  depnom  VARCHAR(35),
  deprsp  VARCHAR(20),
  deplog  VARCHAR(6),
  depend  VARCHAR(40),
  depnum  VARCHAR(5),
  depcpl  VARCHAR(20),
  depbai  VARCHAR(15),
  depcid  VARCHAR(20),
  depest  VARCHAR(2),
  depcep  VARCHAR(8),
  CONSTRAINT pk_sodexo PRIMARY KEY (depemp)
);
